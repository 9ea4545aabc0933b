// Starts Alkemo in the page: the program draws on the canvas, which covers the whole page; until
// it does, and when it cannot, the page says so in Czech.
(function () {
  'use strict';
  var canvas = document.getElementById('alkemo');
  var message = document.getElementById('zprava');
  var text = document.getElementById('text');

  function say(words) {
    text.textContent = words;
    message.hidden = false;
    canvas.hidden = true;
  }

  // Qt draws the window through WebGL; without it the loader would only say so in English.
  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object') {
    say('Tento prohlížeč neumí WebAssembly, ve kterém Alkemo běží. Otevřete stránku v novějším prohlížeči, nebo si nainstalujte Alkemo do počítače.');
    return;
  }
  if (!hasWebGL()) {
    say('Tento prohlížeč nekreslí WebGL, kterým Alkemo kreslí své okno (bývá vypnuté v nastavení nebo nepodporované grafickou kartou). Zapněte v prohlížeči hardwarovou akceleraci, zkuste jiný prohlížeč, nebo si nainstalujte Alkemo do počítače.');
    return;
  }

  // Qt's web platform draws at the device's pixel ratio times the page's scale where that is
  // below 1, and then draws the window's picture at the wrong size: a phone held upright shows
  // the page scaled down to fit the window (app/web/PageWindowSize.cpp). Without the visual
  // viewport it keeps the device's ratio, and the browser scales the picture as the page.
  Object.defineProperty(window, 'visualViewport', { value: undefined, configurable: true });

  // The page's clock when the window was first painted, for the benchmark and the tests.
  window.addEventListener('alkemo-painted', function () { window.alkemoPainted = performance.now(); });

  var loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function () { say('Alkemo se načítá…'); },
    showError: function (error) {
      say('Alkemo se nepodařilo spustit. Zkuste stránku načíst znovu. (' + error + ')');
    },
    showExit: function () {
      say(loader.crashed ? 'Alkemo skončilo chybou. Načtěte stránku znovu; nastavení a log zůstaly uložené. ('
                             + (loader.exitText || '') + ')'
                         : 'Alkemo skončilo. Načtěte stránku znovu.');
    },
    showCanvas: function () {
      message.hidden = true;
      canvas.hidden = false;
      // The keys reach the program through the canvas, which has the focus from the start.
      canvas.focus();
    },
  });
  loader.loadEmscriptenModule('alkemo');

  // Offline once loaded, where the browser allows a service worker: over https, or from the
  // computer itself (localhost, 127.0.0.1).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('Alkemo: bez práce offline (' + error + ')');
    });
  }
})();
