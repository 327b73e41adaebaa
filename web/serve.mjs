// Serves the browser build's folder over HTTP, each file compressed once with gzip as any static
// host would: node web/serve.mjs DIR [--port N] [--host H]. Prints the address on a line of its
// own once it listens.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const args = process.argv.slice(2);
let root = null, port = 8080, host = '127.0.0.1';
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--port') port = Number(args[++i]);
  else if (args[i] === '--host') host = args[++i];
  else root = args[i];
}
if (!root || !Number.isInteger(port) || port < 0 || port > 65535 || !host) {
  console.error('usage: node web/serve.mjs DIR [--port N] [--host H]');
  process.exit(2);
}
root = resolve(root);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
const compressed = new Map();  // path -> {mtime, plain, gzip}

async function load(path) {
  const info = await stat(path);
  const kept = compressed.get(path);
  if (kept && kept.mtime === info.mtimeMs) return kept;
  const plain = await readFile(path);
  const entry = {mtime: info.mtimeMs, plain, gzip: gzipSync(plain, {level: 9})};
  compressed.set(path, entry);
  return entry;
}

const server = createServer(async (request, response) => {
  try {
    const url = new URL(request.url, 'http://localhost');
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    if (path !== root && !path.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    if ((await stat(path).catch(() => null))?.isDirectory()) path = join(path, 'index.html');
    const file = await load(path);
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? file.gzip : file.plain;
    response.writeHead(200, {
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      ...(gzip ? {'Content-Encoding': 'gzip'} : {}),
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch (e) {
    response.writeHead(e.code === 'ENOENT' ? 404 : 500).end();
  }
});
server.on('error', (e) => {
  console.error(`serve: cannot listen on ${host}:${port}: ${e.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  const shown = host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host;
  console.log(`http://${shown}:${server.address().port}/`);
});
