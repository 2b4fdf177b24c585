// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Lighthouse's mobile audit of the built site (a mid-range phone on slow
// 4G, its processor slowed four times), run `runs` times in Debian's
// Chromium, each on a new profile, the site served on 127.0.0.1: the four
// scores and the metrics of each run, with any audit that failed and what
// the console said.
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serve } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] ?? 3);
const site = fileURLToPath(new URL('../build-web/site/', import.meta.url));
// Lighthouse empties the cache itself before each run.
const server = await serve(site, '/lighthouse/');

const metrics = {
  'first-contentful-paint': 'first contentful paint', 'largest-contentful-paint': 'largest contentful paint',
  'speed-index': 'speed index', 'total-blocking-time': 'total blocking time',
  'cumulative-layout-shift': 'cumulative layout shift', 'max-potential-fid': 'largest first-input delay',
  interactive: 'interactive',
};
for (let run = 1; run <= runs; run += 1) {
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-sync', '--disable-background-networking', '--disable-component-update'],
  });
  try {
    const { lhr } = await lighthouse(server.url, { port: chrome.port, hostname: '127.0.0.1', logLevel: 'error' });
    const scores = Object.values(lhr.categories).map(({ title, score }) => `${title} ${score.toFixed(2)}`);
    console.log(`run ${run}: ${scores.join(', ')}`);
    console.log(`  ${Object.entries(metrics).map(([id, name]) => `${name} ${lhr.audits[id].displayValue}`).join('; ')}`);
    const failed = Object.values(lhr.audits).filter(({ score, scoreDisplayMode }) =>
      scoreDisplayMode === 'binary' && score === 0).map(({ id }) => id);
    if (failed.length > 0) console.log(`  audits failed: ${failed.join(', ')}`);
    for (const { description, source } of lhr.audits['errors-in-console'].details?.items ?? []) {
      console.log(`  console (${source}): ${description}`);
    }
    if (lhr.runtimeError) console.log(`  runtime error: ${lhr.runtimeError.message}`);
  } finally {
    await chrome.kill();
  }
}
await server.close();
