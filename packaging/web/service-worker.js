// Alkemo offline: once the page has been loaded over https (or from the computer itself), the
// site's files are kept in the browser's cache and the program starts without a network.
//
// Each build gives this file its release (a digest of the site's files) and the list of the
// files; scripts/web-build.sh writes them in place of the two markers. A browser compares this
// file with the server's at each visit: a new release installs itself beside the running one,
// takes over at once and deletes the older caches, so the next load is the new release. A
// release is never served for ever: only until the server is reached again with a newer one.
'use strict';
var RELEASE = '@RELEASE@';
var FILES = [@FILES@];
var CACHE = 'alkemo-' + RELEASE;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Asked of the server afresh, past any HTTP cache, so that the release is whole.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('alkemo-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  // The page itself, whatever the address says after it (a class link's settings).
  var wanted = request.mode === 'navigate' ? new URL('index.html', self.registration.scope).href : request;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(wanted, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
