// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the site works with no network: the service worker keeps its files.
// Where the browser has none (a page opened from a file), the page works as before.

export function guardaOSite(): void {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").catch(() => undefined);
}
