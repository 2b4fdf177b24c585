// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Measures the web page: the site's compressed size; from the start of
// navigation to the first declaration and to the moment a keystroke typed
// at once reaches the declaration, against a floor page, in Chromium,
// Firefox and WebKit, and in Chromium with its processor four times
// slower, over this machine's loopback and over one slow link like 3G or
// 2G (a round trip per answer and per new connection, one bandwidth shared,
// gzip: tests/web/harness.mjs), with the layout shift and the longest task
// where the engine reports them; and keystroke to refreshed output. Run by hand after
// script/build-web (WebKit under Xvfb):
//
//   xvfb-run -a node bench/web_page.mjs [loads] [engines...] [--networks=loopback,3g,2g]
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';

const site = fileURLToPath(new URL('../build-web/site/', import.meta.url));
const options = process.argv.slice(2).filter((arg) => arg.startsWith('--'));
const [loadsArg, ...engineArgs] = process.argv.slice(2).filter((arg) => !arg.startsWith('--'));
const loads = Number(loadsArg ?? 11);
const engines = engineArgs.length > 0 ? engineArgs : ['chromium', 'chromium-slowed', 'firefox', 'webkit'];
// Each answer's wait and the bandwidth of each connection.
const paces = { loopback: null, '3g': { latency: 300, kbps: 400 }, '2g': { latency: 800, kbps: 150 } };
const networks = (options.find((arg) => arg.startsWith('--networks='))?.split('=')[1] ?? 'loopback,3g,2g').split(',');
// Paced loads take seconds each: fewer of them.
const loadsOver = (network) => (paces[network] ? Math.min(loads, 3) : loads);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

async function sizes() {
  const gzipped = {};
  for (const name of await readdir(site)) {
    gzipped[name] = gzipSync(await readFile(join(site, name)), { level: 9 }).length;
  }
  const sum = (names) => names.reduce((total, name) => total + gzipped[name], 0);
  return { page: gzipped['index.html'], firstVisit: sum(['index.html', 'manifest.webmanifest', 'sw.js']),
    site: sum(Object.keys(gzipped)) };
}

// Run first in each page, admitted by its hash: the time of the first
// contentful paint (the declaration is in the page's HTML), and the time
// the program has started with the letter typed into the name box as soon
// as the page was read.
const probe = () => {
  const times = { shift: null, longestTask: null, longestScript: null };
  globalThis.probeTimes = times;
  // null where the engine does not report them.
  const observe = (type, key, take) => {
    if (!PerformanceObserver.supportedEntryTypes?.includes(type)) return;
    times[key] = 0;
    new PerformanceObserver((list) => list.getEntries().forEach(take)).observe({ type, buffered: true });
  };
  observe('layout-shift', 'shift', (entry) => { times.shift += entry.value; });
  observe('longtask', 'longestTask', (entry) => { times.longestTask = Math.max(times.longestTask, entry.duration); });
  // A long task may be the engine's own rendering, which the floor has too:
  // the frames that took long name the scripts that ran in them.
  observe('long-animation-frame', 'longestScript', (entry) => entry.scripts.forEach((script) => {
    times.longestScript = Math.max(times.longestScript, script.duration);
  }));
  document.addEventListener('readystatechange', () => {
    if (document.readyState !== 'interactive') return;
    const name = document.getElementById('textnom');
    name.value += 'x';
    name.dispatchEvent(new Event('input'));
    const validez = document.getElementById('Command1');
    if (!validez.disabled) return;  // the floor: no program to wait for
    new MutationObserver(() => {
      if (!document.getElementById('Text1').value.includes('totox')) return;
      times.startedAt ??= performance.now();
      times.lastByte = performance.getEntriesByType('navigation')[0]?.responseEnd;
    }).observe(validez, { attributes: true });
  });
  const painted = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
  const look = () => {
    times.shownAt ??= painted();
    if (times.shownAt === undefined) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// The page and the floor, each with the probe first. The floor is the page
// as a site with no program would serve it: the same HTML, the start
// declaration written in, and the same style sheet, a file of its own; no
// script at all but the probe.
async function writePages(folder) {
  const probeScript = `(${probe})();`;
  const hash = `'sha256-${createHash('sha256').update(probeScript).digest('base64')}'`;
  const withProbe = (html) => html.replace('<meta name="color-scheme"', `<script>${probeScript}</script>\n  $&`)
    .replace('script-src ', `script-src ${hash} `);
  const page = await readFile(join(site, 'index.html'), 'utf8');
  await writeFile(join(folder, 'index.html'), withProbe(page));
  const [, style] = page.match(/<style>([^<]*)<\/style>/);
  await writeFile(join(folder, 'style.css'), style);
  await writeFile(join(folder, 'floor.html'), withProbe(page.replace(/\s*<script>[^<]*<\/script>/g, '')
    .replace(`<style>${style}</style>`, '<link rel="stylesheet" href="style.css">')
    .replace('style-src ', "style-src 'self' ")
    .replace(' disabled>Validez', '>Validez')));
  // No worker: every load is a first visit.
  await rm(join(folder, 'sw.js'));
}

// Milliseconds to the first declaration and to the page taking a keystroke
// (the floor takes one as soon as it shows).
async function timeLoad(openPage, url, options) {
  const page = await openPage(url, { ...options, wait: false });
  await page.waitForFunction(() => globalThis.probeTimes?.shownAt !== undefined &&
    (globalThis.probeTimes.startedAt !== undefined || !document.getElementById('Command1').disabled));
  // Shifts and long tasks are reported a little after they happen.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  const { shownAt, startedAt, lastByte, shift, longestTask, longestScript } =
    await page.evaluate(() => globalThis.probeTimes);
  await page.close();
  return [shownAt, Math.max(shownAt, startedAt ?? shownAt), startedAt ?? 0, lastByte ?? 0,
    shift ?? NaN, longestTask ?? NaN, longestScript ?? NaN];
}

// Loads of the page and of the floor, interleaved, after one untimed
// warm-up of each, in a browser of its own; every answer uncached, every
// load on new connections, as a first visit.
async function timeEngine(engine, server, count) {
  process.env.CXXPROTO_BROWSER = engine.replace('-slowed', '');
  const { openPage, closeBrowsers } = await import(`../tests/web/harness.mjs?${engine}`);
  const options = engine === 'chromium-slowed' ? { cpuSlowdown: 4 } : {};
  const times = { page: [], floor: [] };
  // A failed load leaves no browser or driver running behind it.
  try {
    for (let i = -1; i < count; i += 1) {
      for (const which of ['page', 'floor']) {
        server.dropConnections();
        const time = await timeLoad(openPage, `${server.url}${which === 'page' ? 'index' : 'floor'}.html`, options);
        if (i >= 0) times[which].push(time);
      }
    }
  } finally {
    await closeBrowsers();
  }
  return times;
}

// At a desktop's width, where the output box keeps the window's size, and
// at a phone's, where it grows with its text and so lays it out at once.
async function timeKeystrokes(url, width) {
  process.env.CXXPROTO_BROWSER = 'chromium';
  const { openPage, closeBrowsers } = await import('../tests/web/harness.mjs?keystrokes');
  const page = await openPage(url, { width });
  const times = await page.evaluate(() => {
    const box = document.getElementById('textnom');
    const time = (text) => {
      const each = [];
      for (let i = 0; i < 31; i += 1) {
        box.value = text + (i % 2 ? 'x' : '');
        const start = performance.now();
        box.dispatchEvent(new Event('input'));
        each.push(performance.now() - start);
      }
      return each;
    };
    return [time('toto'), time('n'.repeat(200000))];
  });
  await page.close();
  await closeBrowsers();
  return times.map(median);
}

const { serve } = await import('../tests/web/harness.mjs');
const folder = await mkdtemp(join(tmpdir(), 'cxxproto-bench-'));
await cp(site, folder, { recursive: true });
await writePages(folder);
const results = {};
let keystrokesUrl;
const servers = [];
for (const network of networks) {
  const server = await serve(folder, '/bench/', 0, { 'Cache-Control': 'no-store' }, paces[network]);
  servers.push(server);
  if (!paces[network]) keystrokesUrl = `${server.url}index.html`;
  for (const engine of engines) results[`${engine}, ${network}`] = await timeEngine(engine, server, loadsOver(network));
}
if (!keystrokesUrl) {
  servers.push(await serve(folder, '/bench/', 0, { 'Cache-Control': 'no-store' }));
  keystrokesUrl = `${servers.at(-1).url}index.html`;
}
const [short, long] = await timeKeystrokes(keystrokesUrl, 1280);
const [, longOnAPhone] = await timeKeystrokes(keystrokesUrl, 390);
const { page: pageSize, firstVisit, site: siteSize } = await sizes();
for (const server of servers) await server.close();
await rm(folder, { recursive: true });

console.log(`gzip: the page, one response, ${kb(pageSize)}; with the manifest and the worker, all that a ` +
  `first visit asks for itself, ${kb(firstVisit)} (aim ≤ 35 KB); whole site ${kb(siteSize)} (aim ≤ 150 KB)`);
const at = (times, which) => median(times.map((time) => time[which]));
const worst = (times, which) => Math.max(...times.map((time) => time[which]));
// Over a slow link the page is ready with its last byte, and paints as
// soon as the floor; over loopback WebKit, which paints the floor the
// moment it is read, has the page ready within a frame of it.
const aims = (run) => {
  if (!run.endsWith('loopback')) return { shown: '≤ 1.05', ready: '≤ 1.15' };
  if (run.startsWith('webkit')) return { shown: '', ready: 'within 17 ms of the floor' };
  return { shown: '', ready: `≤ ${run.startsWith('chromium-slowed') ? '1.4' : '1.2'}` };
};
for (const [run, { page, floor }] of Object.entries(results)) {
  const shown = at(page, 0) / at(floor, 0);
  const ready = at(page, 1) / at(floor, 1);
  const aim = aims(run);
  console.log(`${run}: first declaration ${at(page, 0).toFixed(1)} ms, floor ${at(floor, 0).toFixed(1)} ms, ` +
    `ratio ${shown.toFixed(2)}${aim.shown && ` (aim ${aim.shown})`}; keystroke taken ${at(page, 1).toFixed(1)} ms, ` +
    `ratio ${ready.toFixed(2)}, ${(at(page, 1) - at(floor, 1)).toFixed(1)} ms after the floor's first paint ` +
    `(aim ${aim.ready}; ${page.length} loads of each, interleaved)`);
  const reported = (value, text) => (Number.isNaN(value) ? 'not reported by this engine' : text);
  console.log(`  page: last byte in at ${at(page, 3).toFixed(1)} ms, program started at ${at(page, 2).toFixed(1)} ms; ` +
    `layout shift ${reported(worst(page, 4), `${worst(page, 4).toFixed(3)} at worst (aim 0)`)}; longest task ` +
    `${reported(worst(page, 5), `${worst(page, 5).toFixed(0)} ms at worst (the floor's ${worst(floor, 5).toFixed(0)} ms)`)}` +
    `; longest run of its scripts ${reported(worst(page, 6), `${worst(page, 6).toFixed(0)} ms at worst (aim ≤ 50)`)}`);
}
console.log(`keystroke: short name ${short.toFixed(2)} ms (aim ≤ 4), 200,000 characters ${long.toFixed(2)} ms, ` +
  `${longOnAPhone.toFixed(2)} ms 390 px wide (aim ≤ 50)`);
