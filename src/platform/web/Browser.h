#pragma once

namespace engine {

class World;

/// The page around the game in a browser build: its frames, its storage, its questions. Only
/// built by emscripten.
namespace web {

/// Gives the browser its turn and returns at the page's next animation frame; while the page is
/// hidden the browser sends none, so the wait lasts until it shows again.
void WaitForAnimationFrame();
/// Starts copying the saves written since the last call into the browser's storage (IndexedDB);
/// the next WaitForAnimationFrame returns only once the copy is done. Nothing to do when nothing
/// was written; a failed copy is reported in the page's console and tried again after the next
/// frame.
void PersistSaves();
/// Makes the page's lock (the Web Locks API, asked for before the game starts: web/pre.js) the
/// data directory's lock, so a second tab of the game on the same site is refused as a second
/// copy of the game on one data folder is.
void UseThePagesLock();
/// Lets the page ask `world` what a scenario's `print` would show (window.cazaplacas.query);
/// null stops answering.
void AnswerQueries(World* world);

}  // namespace web
}  // namespace engine
