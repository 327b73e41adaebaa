// Keeps every file of one build, so the game opens with no network after the first visit. The
// cache is named after the build: a new build fills a cache of its own and the old one goes.
const CACHE = 'cazaplacas-@CAZA_BUILD_ID@';
const FILES = [@CAZA_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name.startsWith('cazaplacas-'))
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(event.request, {ignoreSearch: true});
    return kept || fetch(event.request);
  })());
});
