// Runs inside the game's module before it starts: the saves' folder is the browser's storage
// (IndexedDB), loaded before main so the game reads its saves as it would from a disk.
var CAZA_SAVE_DIR = '/partida';

Module['arguments'] = ['--data-dir', CAZA_SAVE_DIR].concat(Module['arguments'] || []);
Module['preRun'] = [].concat(Module['preRun'] || [], [function() {
  FS.mkdir(CAZA_SAVE_DIR);
  FS.mount(IDBFS, {}, CAZA_SAVE_DIR);
  addRunDependency('caza-saves');
  FS.syncfs(true, function(error) {
    // Without storage (a private window that refuses IndexedDB) the game still plays; its saves
    // then last as long as the page.
    if (error)
      console.warn('Cazaplacas: the saved game cannot be read from this browser:', error);
    removeRunDependency('caza-saves');
  });
}]);

// One game per site at a time: two tabs would each save over the other's progress. The lock is
// asked for here, before the game starts; the game itself refuses to run without it, with the
// words a second desktop game on one data folder gets. A reload's new page may ask before the
// old one has let go, so a refusal waits a moment first.
var CAZA_LOCK_TRIES = 6, CAZA_LOCK_RETRY_MS = 250;
if (typeof navigator != 'undefined' && navigator.locks) {
  Module['preRun'].push(function() {
    addRunDependency('caza-lock');
    (function ask(triesLeft) {
      navigator.locks.request('cazaplacas:' + CAZA_SAVE_DIR, {ifAvailable: true}, function(lock) {
        if (!lock && triesLeft > 1) {
          setTimeout(function() { ask(triesLeft - 1); }, CAZA_LOCK_RETRY_MS);
          return;
        }
        Module['cazaLockHeld'] = !!lock;
        removeRunDependency('caza-lock');
        if (lock)
          return new Promise(function() {});  // held for as long as the page lives
      });
    })(CAZA_LOCK_TRIES);
  });
}
