// Alkemo.ini and Alkemo.log in the browser. The program reads and writes them in its working
// folder as on the desktop, byte for byte, in Emscripten's file system, which lives in memory
// and is gone with the page. Their bytes are kept in the browser's localStorage: put back before
// the program starts, and stored again the moment the program has written them (a file closed,
// or a new file put in its place), because a page may be closed at any moment and a write to
// localStorage is done when the call returns (IndexedDB, Emscripten's IDBFS, would still be
// writing). Each copy of the site keeps its own files: the keys carry the page's folder.
(function () {
  'use strict';
  var names = ['Alkemo.ini', 'Alkemo.log'];
  var folder = location.pathname.replace(/[^/]*$/, '');
  function storageKey(name) { return 'alkemo:' + folder + name; }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i)
      bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The name of one of the kept files at `path`, or null.
  function keptName(path) {
    var absolute = FS.lookupPath(path, { parent: false, follow: false }).path;
    var slash = absolute.lastIndexOf('/');
    var name = absolute.substring(slash + 1);
    var dir = absolute.substring(0, slash) || '/';
    return dir === FS.cwd() && names.indexOf(name) >= 0 ? name : null;
  }
  function keptNameOrNull(path) {
    try { return keptName(path); } catch (e) { return null; }
  }

  function store(name) {
    try {
      localStorage.setItem(storageKey(name), toBase64(FS.readFile(name)));
    } catch (e) {
      console.warn('Alkemo: ' + name + ' nelze uložit v úložišti prohlížeče (' + e + ')');
    }
  }
  function forget(name) {
    try { localStorage.removeItem(storageKey(name)); } catch (e) { /* storage turned off */ }
  }

  function restoreAndWatch() {
    names.forEach(function (name) {
      var kept = null;
      try { kept = localStorage.getItem(storageKey(name)); } catch (e) { /* storage turned off */ }
      if (kept !== null)
        FS.writeFile(name, fromBase64(kept));
    });
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      var written = stream.path && (stream.flags & 3) !== 0; // opened to write
      var result = close.apply(this, arguments);
      var name = written ? keptNameOrNull(stream.path) : null;
      if (name)
        store(name);
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      var name = keptNameOrNull(to);
      if (name)
        store(name);
      return result;
    };
    FS.unlink = function (path) {
      var name = keptNameOrNull(path);
      var result = unlink.apply(this, arguments);
      if (name)
        forget(name);
      return result;
    };
  }

  if (typeof Module.preRun === 'function')
    Module.preRun = [Module.preRun];
  Module.preRun = Module.preRun || [];
  Module.preRun.push(restoreAndWatch);
})();
