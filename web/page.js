// The page around the game: how it starts, what the first tap does, the phone's back gesture,
// sound, and the questions a test asks (window.cazaplacas.query).
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('aviso');
  const errors = [];

  function show(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  // The game's log: its error lines are the page's errors, the rest is information.
  let lastErr = '';
  function logLine(text) {
    lastErr = text;
    if (text.startsWith('[error]')) {
      errors.push(text);
      console.error(text);
    } else if (text.startsWith('[warn]')) {
      console.warn(text);
    } else {
      console.log(text);
    }
  }

  let firstFrame = false;
  const Module = {
    canvas: canvas,
    // The game's own options from the address, for benchmarks and screenshots:
    // index.html?arg=--scene&arg=Nivel3
    arguments: new URLSearchParams(location.search).getAll('arg'),
    print: function (text) {
      console.log(text);
      // The game's own line after its first frame: the page is the game from now on.
      if (!firstFrame && text.indexOf(': ready (first frame after') >= 0) {
        firstFrame = true;
        notice.hidden = true;
        window.cazaplacas.firstFrameAt = performance.now();
      }
    },
    printErr: logLine,
    setStatus: function () {},
    onAbort: function (what) {
      show('Cazaplacas se ha detenido.\n' + (errors.length ? errors[errors.length - 1] : what));
    },
    // A refused start (the game already open in another tab of this site) ends the program with
    // its reason as the last line on stderr. The page never calls this quitting otherwise.
    quit: function (status, toThrow) {
      if (status !== 0)
        show(lastErr.replace(/^\[[a-z]+\] /, '') || 'Cazaplacas ha terminado (' + status + ').');
      throw toThrow;
    },
  };
  window.Module = Module;

  function sdlAudio() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Chrome lets sound start only from the end of a touch or a click, never from its start.
  function resumeSound() {
    const context = sdlAudio();
    if (context && context.state !== 'running')
      context.resume().catch(function () {});
  }

  // The phone's back gesture steps back in the page's history: one entry of the page's own
  // keeps it in the game, and its loss is the game's Back. Browsers skip entries added without a
  // touch, so the entry is put back at the next touch.
  function armBack() {
    if (!history.state || !history.state.cazaplacas)
      history.pushState({cazaplacas: true}, '');
  }
  window.addEventListener('popstate', function () {
    if (Module._cazaplacas_back)
      Module._cazaplacas_back();
  });

  // The first tap asks for the whole screen and a landscape lock where the browser allows them
  // (an iPhone's browser does not: there the game's own card asks to turn the phone).
  let firstTap = true;
  function onTap() {
    resumeSound();
    armBack();
    if (!firstTap)
      return;
    firstTap = false;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({navigationUI: 'hide'}).then(function () {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
  }
  for (const type of ['touchend', 'pointerup', 'keydown'])
    window.addEventListener(type, onTap, {capture: true, passive: true});
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible' && !firstTap)
      resumeSound();
  });
  // No long-press menu, no double-tap zoom, no pinch.
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });

  window.cazaplacas = {
    firstFrameAt: null,
    // Answers as a scenario's `print` would: the value text, or the error text.
    query: function (text) {
      if (!Module._cazaplacas_query)
        return 'the game is not running';
      const size = Module.lengthBytesUTF8(text) + 1;
      const at = Module._malloc(size);
      Module.stringToUTF8(text, at, size);
      const answer = Module.UTF8ToString(Module._cazaplacas_query(at));
      Module._free(at);
      return answer;
    },
  };

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('Cazaplacas: no offline copy:', e);
      });
    });
  }
})();
