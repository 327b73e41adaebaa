// The page's side of the game's calls into the browser (src/platform/web/Browser.cpp).
mergeInto(LibraryManager.library, {
  // Whether a save was flushed since the saves were last copied into IndexedDB, and the copy
  // under way.
  $CazaSaves: {dirty: false, syncing: null},
  // SDL's browser sound calls these from its inline scripts without asking for them.
  $CazaSaves__deps: ['$autoResumeAudioContext', '$dynCall'],

  // The game's save path flushes each file and its folder, as a save on a disk must be. In the
  // page a flush only marks the saves: the copy into IndexedDB costs about 14 ms, so it is made
  // once, after the frame's last save (caza_persist_saves), not once per flush.
  fd_sync__deps: ['$CazaSaves'],
  fd_sync: function(fd) {
    CazaSaves.dirty = true;
    return 0;
  },
  __syscall_fdatasync__deps: ['$CazaSaves'],
  __syscall_fdatasync: function(fd) {
    CazaSaves.dirty = true;
    return 0;
  },

  // Starts copying the saves into IndexedDB when any was flushed; the next frame waits for it
  // (caza_wait_for_animation_frame), so the copy is done before the game goes on.
  caza_persist_saves__deps: ['$CazaSaves'],
  caza_persist_saves__sig: 'v',
  caza_persist_saves: function() {
    if (!CazaSaves.dirty || CazaSaves.syncing)
      return;
    CazaSaves.dirty = false;
    CazaSaves.syncing = new Promise(function(resolve) {
      FS.syncfs(false, function(error) {
        if (error) {
          // Tried again after the next frame; the files in the page are whole meanwhile.
          CazaSaves.dirty = true;
          console.warn('Cazaplacas: the browser did not keep the saves yet:', error);
        }
        CazaSaves.syncing = null;
        resolve();
      });
    });
  },

  // Whether the page got the game's lock before starting (web/pre.js); a browser without the
  // Web Locks API has no other tab to fear.
  caza_page_holds_lock__sig: 'i',
  caza_page_holds_lock: function() {
    return Module['cazaLockHeld'] === false ? 0 : 1;
  },

  // How long each frame's own work took, from the animation frame that woke the game to its next
  // wait (milliseconds), and whether it started a copy of the saves: read by bench/web_bench.mjs.
  $CazaFrames: {wokeAt: 0, times: [], saved: []},

  caza_wait_for_animation_frame__deps: ['$CazaSaves', '$CazaFrames'],
  caza_wait_for_animation_frame__sig: 'v',
  caza_wait_for_animation_frame: function() {
    if (CazaFrames.wokeAt) {
      CazaFrames.times.push(performance.now() - CazaFrames.wokeAt);
      CazaFrames.saved.push(!!CazaSaves.syncing);
      if (CazaFrames.times.length > 36000) {
        CazaFrames.times.splice(0, 18000);
        CazaFrames.saved.splice(0, 18000);
      }
    }
    Module['cazaFrames'] = CazaFrames;
    return Asyncify.handleSleep(function(wakeUp) {
      function nextFrame() {
        requestAnimationFrame(function() {
          CazaFrames.wokeAt = performance.now();
          wakeUp();
        });
      }
      if (CazaSaves.syncing)
        CazaSaves.syncing.then(nextFrame);
      else
        nextFrame();
    });
  },
});
