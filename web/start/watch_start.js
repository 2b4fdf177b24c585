// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Watches the program's start and tells the user how it goes: nothing while
// it is quick; "Chargement du programme…", politely, once it has taken more
// than a second; and, the moment something stops it, why, with what the
// user can do about it. Runs before anything else of the page's, so that no
// failure of a later script goes unseen. The program calls started() at the
// end of its start.
globalThis.cxxprotoStart = (() => {
  const loadingDelay = 1000;  // ms from the start of navigation
  const prefix = 'Le programme de cette page n\'a pas pu démarrer : ';
  const reload = 'Rechargez la page ; si l\'erreur persiste, signalez-la à qui publie la page.';
  const reasons = {
    noWebAssembly: 'ce navigateur n\'exécute pas WebAssembly, ou il y est désactivé. ' +
      'Activez-le, ou ouvrez la page dans un navigateur récent.',
    offline: 'vous êtes hors ligne, et cette page n\'est pas encore gardée sur cet appareil. ' +
      'Reconnectez-vous, puis rechargez la page.',
    network: (file) => `le téléchargement de ${file} a échoué ou a été interrompu. ` +
      'Vérifiez la connexion, puis rechargez la page.',
    http: (file, status) => `le serveur ${status === 404 ? 'ne trouve pas' : 'a refusé'} ${file} ` +
      `(erreur HTTP ${status}). ${reload}`,
    notModule: (file) => `le fichier ${file} reçu n'est pas un module WebAssembly valide ` +
      `(incomplet, ou un autre fichier). ${reload}`,
    error: (message) => `une erreur s'est produite au démarrage (${message}). ${reload}`,
  };
  let settled = false;
  const element = (id) => document.getElementById(id);

  // The page may not be read up to a notice yet, when the start is quick to
  // fail or the network slow to bring the page: `show` then waits for it.
  const withNotice = (id, show) => {
    if (element(id)) show(element(id));
    else document.addEventListener('DOMContentLoaded', () => show(element(id)));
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

  const describe = (file, failure) => {
    if (typeof WebAssembly === 'object' && failure instanceof WebAssembly.CompileError) return reasons.notModule(file);
    if (failure?.status) return reasons.http(file, failure.status);
    if (failure instanceof TypeError) return navigator.onLine === false ? reasons.offline : reasons.network(file);
    return reasons.error(failure?.message ?? String(failure));
  };

  // A script of the page that could not be loaded, or an error thrown as
  // the program starts.
  function onError(event) {
    if (event.target instanceof HTMLScriptElement) {
      fail(navigator.onLine === false ? reasons.offline : reasons.network(event.target.src.split('/').pop()));
    } else if (event instanceof ErrorEvent) {
      fail(reasons.error(event.message));
    }
  }
  function onRejection(event) { fail(describe('cxxproto.wasm', event.reason)); }
  addEventListener('error', onError, true);
  addEventListener('unhandledrejection', onRejection);
  if (typeof WebAssembly !== 'object') fail(reasons.noWebAssembly);

  return {
    started() {
      settle();
      element('Unsupported')?.remove();
    },
    // Reports why `file`, the module, could not be had: `failure` is what
    // fetching or compiling it threw, or the HTTP answer that refused it.
    moduleFailed(file, failure) { fail(describe(file, failure)); },
  };
})();
