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
