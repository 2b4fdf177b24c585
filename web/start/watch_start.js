// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Watches the program's start and tells the user how it goes: nothing while
// it is quick; "Chargement du programme…", politely, once it has taken more
// than a second; and, the moment something stops it, why, with what the
// user can do about it. Runs before anything else of the page's, so that no
// failure of a later script goes unseen. The page carries its program at
// its end: the glue calls programArrived() when it runs, and the program
// calls started() at the end of its start.
globalThis.cxxprotoStart = (() => {
  const loadingDelay = 1000;  // ms from the start of navigation
  const prefix = 'Le programme de cette page n\'a pas pu démarrer : ';
  const reload = 'Rechargez la page ; si l\'erreur persiste, signalez-la à qui publie la page.';
  const reasons = {
    noWebAssembly: 'ce navigateur n\'exécute pas WebAssembly, ou il y est désactivé. ' +
      'Activez-le, ou ouvrez la page dans un navigateur récent.',
    cutOff: 'la page est arrivée incomplète, coupée avant la fin de son programme. ' +
      'Vérifiez la connexion, puis rechargez la page.',
    altered: 'la page a été modifiée en chemin, et le navigateur a refusé d\'exécuter son programme. ' + reload,
    notModule: `le module WebAssembly de la page n'est pas valide. ${reload}`,
    error: (message) => `une erreur s'est produite au démarrage (${message}). ${reload}`,
  };
  let settled = false;
  let programArrived = false;
  let scriptRefused = false;
  const element = (id) => document.getElementById(id);

  // The page may not be read up to a notice yet, when the start is quick to
  // fail or the network slow to bring the page: `show` then waits for it.
  // A page cut off before its notices has none to show.
  const withNotice = (id, show) => {
    const shown = () => { if (element(id)) show(element(id)); };
    if (element(id) || document.readyState !== 'loading') shown();
    else document.addEventListener('DOMContentLoaded', shown);
  };

  const loadingTimer = setTimeout(() => withNotice('Loading', (loading) => {
    if (settled) return;
    loading.hidden = false;
    loading.textContent = 'Chargement du programme…';
  }), Math.max(0, loadingDelay - performance.now()));

  const settle = () => {
    settled = true;
    clearTimeout(loadingTimer);
    removeEventListener('error', onError, true);
    removeEventListener('unhandledrejection', onRejection);
    element('Loading')?.remove();
  };

  // The first failure is the cause; what follows from it says nothing new.
  const fail = (reason) => {
    if (settled) return;
    settle();
    withNotice('Unsupported', (notice) => {
      notice.hidden = false;
      notice.textContent = prefix + reason;
    });
  };

  const describe = (failure) => {
    if (typeof WebAssembly === 'object' && failure instanceof WebAssembly.CompileError) return reasons.notModule;
    return reasons.error(failure?.message ?? String(failure));
  };

  // An error thrown as the program starts.
  function onError(event) { if (event instanceof ErrorEvent) fail(reasons.error(event.message)); }
  function onRejection(event) { fail(describe(event.reason)); }
  addEventListener('error', onError, true);
  addEventListener('unhandledrejection', onRejection);
  if (typeof WebAssembly !== 'object') fail(reasons.noWebAssembly);

  // The page has been read to its end without its program: the response
  // was cut off, or the browser refused a script of the page that no
  // longer matched its hash in the security policy. The refusal is
  // reported in a task of its own, which comes before the next timer.
  document.addEventListener('securitypolicyviolation', (violation) => {
    if (violation.effectiveDirective.startsWith('script-src')) scriptRefused = true;
  });
  document.addEventListener('DOMContentLoaded', () => setTimeout(() => {
    if (!programArrived) fail(scriptRefused ? reasons.altered : reasons.cutOff);
  }));

  return {
    started() {
      settle();
      element('Unsupported')?.remove();
    },
    programArrived() { programArrived = true; },
    // Reports why the module could not be had: `failure` is what decoding
    // or compiling it threw.
    moduleFailed(failure) { fail(describe(failure)); },
  };
})();
