// The page's side of the game, set up before it starts: the save folder kept
// in the browser's IndexedDB, touches as a phone gives them, the sound let out
// by the first touch, and the frame loop woken by any input.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL_GetPrefPath's folder (the save) and the settings are under /libsdl.
  var root = '/libsdl';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency('pelorix-storage');
  FS.syncfs(true, function (error) {
    if (error) err('pelorix: the saved game could not be read from the browser\'s storage: ' + error);
    removeRunDependency('pelorix-storage');
  });

  // Every file the game replaces or removes there is written back to the
  // browser's storage at once; one write-back at a time, and one more after
  // it when something changed meanwhile.
  var writing = false;
  var again = false;
  function keep() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) err('pelorix: the game could not be kept in the browser\'s storage: ' + error);
      if (Module.pelorixKept) Module.pelorixKept(!error);
      if (again) {
        again = false;
        keep();
      }
    });
  }
  function mine(path) { return path.indexOf(root + '/') === 0; }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (mine(to)) keep();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (mine(path)) keep();
  };

  var canvas = Module.canvas;
  function wake() { if (Module._pelorix_page_wake) Module._pelorix_page_wake(); }
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'keydown', 'keyup', 'mousedown', 'mousemove',
   'mouseup', 'wheel', 'resize', 'focus', 'blur', 'visibilitychange', 'orientationchange'].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });

  // The sound starts suspended until the player touches the page.
  function unlockSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['pointerup', 'touchend', 'keydown', 'click'].forEach(function (type) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  });

  // A finger or a pen: the game's one pointer, in fractions of the canvas.
  // The mouse stays with SDL, which also shows where it hovers.
  function touch(kind, e) {
    if (e.pointerType === 'mouse' || !Module._pelorix_page_touch) return;
    e.preventDefault();
    var r = canvas.getBoundingClientRect();
    Module._pelorix_page_touch(kind, e.pointerId, (e.clientX - r.left) / r.width, (e.clientY - r.top) / r.height);
  }
  canvas.addEventListener('pointerdown', function (e) {
    if (e.pointerType !== 'mouse') canvas.setPointerCapture(e.pointerId);
    touch(0, e);
  });
  canvas.addEventListener('pointermove', function (e) { touch(1, e); });
  canvas.addEventListener('pointerup', function (e) { touch(2, e); });
  canvas.addEventListener('pointercancel', function (e) { touch(2, e); });
  // No long-press menu, no double-tap zoom, no scrolling under a finger.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  canvas.addEventListener('touchstart', function (e) { e.preventDefault(); }, { passive: false });
});
