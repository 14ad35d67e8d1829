// SPDX-License-Identifier: GPL-3.0-or-later
// A colour of the core (0x00BBGGRR) as CSS, each made once: the fields ask for the same
// few at every frame.
const coresCss = new Map<number, string>();

export function corCss(cor: number): string {
  let css = coresCss.get(cor);
  if (css === undefined) {
    css = `rgb(${cor & 0xff},${(cor >> 8) & 0xff},${(cor >> 16) & 0xff})`;
    coresCss.set(cor, css);
  }
  return css;
}
