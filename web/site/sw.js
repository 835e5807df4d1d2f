// The site kept for offline use, in one cache named after the build: the
// files the page loads, put there when the worker installs (from the
// browser's own cache, which has them from the visit), and any other page
// or file of the site once it has been fetched; the caches of other builds
// go when it takes over. Pages are asked of the network first (a new build
// shows at once), and of the cache when the network fails; the other
// files, named after their contents, of the cache first. web/site/finish_site.py
// writes the build and the files below.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'vornekal-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('vornekal-') && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetchAndKeep(request).catch(function () {
      return caches.match(request, {ignoreSearch: true}).then(function (page) {
        return page || caches.match('./');
      });
    }));
    return;
  }
  event.respondWith(caches.match(request, {ignoreSearch: true}).then(function (kept) {
    return kept || fetchAndKeep(request);
  }));
});

// A response from the network, a copy of it kept when it is whole.
function fetchAndKeep(request) {
  return fetch(request).then(function (response) {
    if (response.ok && response.type === 'basic') {
      const copy = response.clone();
      const url = new URL(request.url);
      url.search = '';
      caches.open(CACHE).then(function (cache) { return cache.put(url.href, copy); });
    }
    return response;
  });
}
