// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The project's JavaScript, checked and held to one layout: the page's
// scripts and Emscripten libraries, the page tests and the benchmarks.
import js from '@eslint/js';
import stylistic from '@stylistic/eslint-plugin';
import globals from 'globals';

const layout = {
  '@stylistic/indent': ['error', 2, { SwitchCase: 1, flatTernaryExpressions: true }],
  '@stylistic/quotes': ['error', 'single', { avoidEscape: true }],
  '@stylistic/semi': ['error', 'always'],
  '@stylistic/max-len': ['error', { code: 120, ignoreUrls: true, ignoreStrings: true, ignoreTemplateLiterals: true }],
  '@stylistic/comma-dangle': ['error', 'always-multiline'],
  '@stylistic/arrow-parens': ['error', 'always'],
  '@stylistic/no-trailing-spaces': 'error',
  '@stylistic/eol-last': 'error',
  '@stylistic/object-curly-spacing': ['error', 'always'],
};

export default [
  { ignores: ['build*/', 'node_modules/'] },
  js.configs.recommended,
  { plugins: { '@stylistic': stylistic }, rules: layout },
  // Emscripten libraries: their functions become the glue's, beside the
  // runtime's own names.
  {
    files: ['web/program/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser, addToLibrary: 'readonly', Emval: 'readonly', UTF8ToString: 'readonly',
        HEAP32: 'readonly', fitToText: 'readonly', _cxxproto_deliver_event: 'readonly',
        _cxxproto_start_page: 'readonly',
      },
    },
  },
  // The page's first scripts; instantiate.js runs inside the glue.
  {
    files: ['web/start/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, Module: 'writable' } },
  },
  // The page tests and the benchmarks run under Node.js, and hand some of
  // their functions to the page.
  {
    files: ['tests/web/*.mjs', 'bench/*.mjs', 'eslint.config.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
