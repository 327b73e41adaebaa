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
