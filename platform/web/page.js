// The page's side of the game in a browser: the command line from the page's address, the
// per-user folder kept in the browser's storage (IndexedDB), and the loading line.

// Only these two can be given in the address (?trace, ?seed=N): nothing from outside the game
// chooses a file or a folder.
Module['arguments'] = (function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  if (query.has('trace')) args.push('--trace');
  var seed = query.get('seed');
  if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
  return args;
})();

Module['canvas'] = document.getElementById('canvas');

// The game draws only the frames that changed; the canvas keeps the last one meanwhile, also for
// whatever captures the page (a screenshot of a still screen would otherwise come out black).
(function () {
  var canvas = Module['canvas'];
  var getContext = canvas.getContext;
  canvas.getContext = function (type, attributes) {
    if (/webgl/.test(type)) attributes = Object.assign({}, attributes, { preserveDrawingBuffer: true });
    return getContext.call(canvas, type, attributes);
  };
})();

Module['setStatus'] = function (text) {
  var status = document.getElementById('status');
  if (status) status.textContent = text ? 'Loading…' : '';
};

Module['printErr'] = function (text) { console.warn(text); };

// SDL gives the per-user folder under /libsdl. It lives in IndexedDB: it is read back before the
// game starts, and copied out again after every write of a file the player must not lose.
var keptFolder = '/libsdl';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(keptFolder);
  FS.mount(IDBFS, {}, keptFolder);
  addRunDependency('kept-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('summerstory: the stored save cannot be read (' + error + '); starting afresh');
    removeRunDependency('kept-folder');
  });
});

// One copy at a time; a write during a copy is followed by one more copy.
var keeping = false;
var keepAgain = false;
var keepFailures = 0;
Module['filesKept'] = true;
Module['keepWrittenFiles'] = function () {
  Module['filesKept'] = false;
  if (keeping) {
    keepAgain = true;
    return;
  }
  keeping = true;
  FS.syncfs(false, function (error) {
    keeping = false;
    // A file written and replaced again while the copy ran fails it: the next copy has it.
    if (error && !keepAgain) {
      keepAgain = ++keepFailures < 3;
      console.warn('summerstory: the save cannot be stored in this browser (' + error + ')' +
                   (keepAgain ? '; trying again' : ''));
    }
    if (!error) keepFailures = 0;
    if (keepAgain) {
      keepAgain = false;
      Module['keepWrittenFiles']();
    } else {
      Module['filesKept'] = true;
    }
  });
};

// The name prompt's typing. A key the browser reports as a keypress reaches the game through SDL
// (which keeps it from the field). Whatever else types into the hidden field while the prompt is
// open (a phone's keyboard, an input method, inserted text) is passed on one character at a
// time; the field keeps one space, so that a phone's delete key always has something to delete.
(function () {
  var field = document.getElementById('keyboard');
  if (!field) return;
  var entering = false;
  var reset = function () {
    field.value = ' ';
    field.setSelectionRange(1, 1);
  };
  Module['startTextEntry'] = function () {
    entering = true;
    reset();
    field.focus({ preventScroll: true });
  };
  Module['stopTextEntry'] = function () {
    entering = false;
    field.blur();
  };
  field.addEventListener('input', function (event) {
    if (!entering || event.isComposing) return;
    var text = field.value;
    if (text.length === 0) {
      ccall('summer_typed_backspace', null, [], []);
    } else {
      Array.from(text.slice(1)).forEach(function (character) {
        ccall('summer_typed_text', null, ['string'], [character]);
      });
    }
    reset();
  });
  field.addEventListener('compositionend', function () {
    var text = field.value;
    Array.from(text.slice(1)).forEach(function (character) {
      ccall('summer_typed_text', null, ['string'], [character]);
    });
    reset();
  });
  // A phone opens its keyboard only for a field focused during a touch.
  Module['canvas'].addEventListener('touchend', function () {
    if (entering) field.focus({ preventScroll: true });
  });
})();
