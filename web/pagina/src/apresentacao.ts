// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation mode: the field and its commands alone, as large as the screen allows,
// full screen where the browser can; Esc or the same button leaves it.
import { aoMudarDeIdioma, t } from "./idioma.js";

export function preparaApresentacao(): void {
  const botao = document.getElementById("BtnApresentacao") as HTMLButtonElement;
  const area = document.getElementById("area-campo") as HTMLElement;
  const apresentando = () => document.body.classList.contains("apresentando");
  const mostra = (sim: boolean) => {
    document.body.classList.toggle("apresentando", sim);
    botao.setAttribute("aria-pressed", String(sim));
    rotula();
  };
  const rotula = () => (botao.textContent = apresentando() ? t("Sair da apresentação") : t("Apresentação"));
  aoMudarDeIdioma(rotula);
  botao.addEventListener("click", () => {
    const sim = !apresentando();
    mostra(sim);
    if (sim) area.requestFullscreen?.().catch(() => undefined);
    else if (document.fullscreenElement) void document.exitFullscreen();
  });
  document.addEventListener("fullscreenchange", () => {
    if (!document.fullscreenElement && apresentando()) mostra(false);
  });
  document.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && apresentando() && !document.fullscreenElement) mostra(false);
  });
}
