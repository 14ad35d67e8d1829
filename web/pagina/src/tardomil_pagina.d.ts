// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module built from web/ligacoes.cpp, as the page sees it.

export interface Espera {
  tipo: "pausa" | "eventos" | "mensagem" | "erro";
  milissegundos: number;
  texto: string;
}

export interface Nota {
  aviso: boolean;
  texto: string;
}

export interface Exemplo {
  arquivo: string;
  titulo: string;
}

export interface Entidade {
  tipo: "robo" | "bola" | "goleiro" | "gol" | "adversario";
  linha: number;
}

export interface Sessao {
  defineCaixa(nome: string, marcada: boolean): void;
  caixa(nome: string): boolean;
  defineControle(nome: string, posicao: number): void;
  controle(nome: string): number;
  defineTimeout(texto: string): void;
  timeout(): string;
  defineSemente(semente: number | null): void;
  semente(): number | null;
  defineTexto(texto: string): void;
  texto(): string;
  desfaz(): boolean;
  refaz(): boolean;
  podeDesfazer(): boolean;
  podeRefazer(): boolean;
  limpa(): void;
  campo(): Uint32Array;
  iniciarSimulacao(): boolean;
  atualizarCampo(): boolean;
  abreArquivo(bytes: Uint8Array): boolean;
  abreExemplo(arquivo: string, bytes: Uint8Array): boolean;
  continua(): Espera | null;
  emCurso(): boolean;
  fimDeJogo(): void;
  arquivoParaSalvar(texto: string): { bytes?: Uint8Array<ArrayBuffer>; erro?: string };
  redesenha(): string;
  aviso(): string;
  notas(): Nota[];
  descricaoDoCampo(): string;
  entidadeEm(x: number, y: number): Entidade | null;
  desloca(entidade: Entidade, dx: number, dy: number): boolean;
  adicionaAdversario(x: number, y: number): boolean;
  removeAdversario(entidade: Entidade): boolean;
  defineVelocidade(entidade: Entidade, dx: number, dy: number): boolean;
  abreLink(consulta: string): { erro: string } | { cena: string | null };
  link(endereco: string, cena: string): { endereco: string } | { erro: string };
  poeGoleiro(x: number, y: number): boolean;
  removeGoleiro(): boolean;
  estendeGol(de: number, ate: number): boolean;
  eventos(): string;
  traco(): string;
  inspetor(): Inspetor;
  planejamento(): Planejamento;
  escolheHeuristica(valor: string): boolean;
  escreveExpressao(texto: string): void;
  escolhePlanejador(valor: string): boolean;
  escolheDesempate(valor: string): boolean;
}

export interface ItemDoPlanejamento { valor: string; rotulo: string }

// "Planejamento": its words and lists, what is chosen, and the expression's error with
// the caret under its column ("" without one).
export interface Planejamento {
  titulo: string; rotuloDaHeuristica: string; rotuloDaExpressao: string; rotuloDoPlanejador: string;
  rotuloDoDesempate: string; ajuda: string;
  heuristicas: ItemDoPlanejamento[]; planejadores: ItemDoPlanejamento[]; desempates: ItemDoPlanejamento[];
  heuristica: string; planejador: string; desempate: string; expressao: string;
  erro: string; circunflexo: string; resumo: string;
}

export interface Vista {
  gol: boolean; robo: boolean; bola: boolean; goleiro: boolean; adversario: boolean; adversarioDepois: boolean;
  alvo: boolean; objetivo: boolean; rota: boolean; caminho: boolean; noh: "" | "fechado" | "aberto"; f: number;
  escolhaAtual: boolean; calor: number; candidato: "" | "mantido" | "recusado";
  naoAdmissivel: boolean; naoConsistente: boolean;
}

export interface Celula { x: number; y: number }

// One planner's search of the chosen search's scene, in the "Comparar" view.
export interface BuscaComparada {
  nome: string;
  escolhas: number;
  passos: number | null;
  rota: Celula[];
  calor: (Celula & { escolhas: number })[];
  calorMaximo: number;
  encontro: (Celula & { tempo: number }) | null;
  frase: string;
}

export interface Comparacao {
  cena: { robo: Celula; bola: Celula; goleiro: Celula | null; adversarios: Celula[]; alvos: Celula[];
    golX: number; golY1: number; golY2: number };
  fraseManhattan: string;
  buscas: BuscaComparada[];
}

// What changed since the page last drew the inspector.
export interface Mudancas {
  buscas: boolean; busca: boolean; escolha: boolean; camada: boolean; marcas: boolean; reproducao: boolean;
}

export interface Reprodutor {
  escolha: number;
  tempo: number;
  tempoMaximo: number;
  velocidade: number;
  velocidadeMinima: number;
  velocidadeMaxima: number;
  rotuloDaVelocidade: string;
  reproduzindo: boolean;
  // Milliseconds to wait before the next tique() while playing.
  intervalo: number;
}

export type ComandoDoReprodutor = "primeira" | "anterior" | "proxima" | "ultima" | "reproduz" | "pausa";

export interface Inspetor {
  registroMudou(): void;
  tomaMudancas(): Mudancas;
  numBuscas(): number;
  linha(busca: number): { ciclo: string; robo: string; escolhas: number; abertos: number; desfecho: string;
    explicacao: string; rota: boolean };
  rotuloCurto(busca: number): string;
  buscaEscolhida(): number;
  escolheBusca(busca: number): void;
  explicacao(): string;
  numEscolhas(): number;
  reprodutor(): Reprodutor;
  escolhePasso(escolha: number): void;
  escolheTempo(tempo: number): void;
  poeVelocidade(velocidade: number): void;
  executa(comando: ComandoDoReprodutor): boolean;
  // A key as KeyboardEvent.key names it; false for one the player gives no meaning.
  tecla(tecla: string): boolean;
  tique(): void;
  descricaoDaEscolha(): string;
  frenteDosAbertos(): { x: number; y: number; g: number; h: number; f: number }[];
  candidatos(): { x: number; y: number; mantido: boolean; texto: string }[];
  margem(): number;
  vistas(): Vista[];
  descricaoDaCelula(x: number, y: number): string;
  resumoDaCamada(): string;
  comparacao(): Comparacao | null;
  planejador(): string;
  verificacao(): { achado: string; resumo: string; temAchados: boolean; lugares: number };
  proximoAchado(): void;
}

// An integer control of the window with its range and default.
export interface FaixaDoControle { nome: string; minimo: number; maximo: number; padrao: number }

export interface ModuloTardomil {
  Sessao: { new (): Sessao; controles(): FaixaDoControle[]; textoExemploNaoCarregou(arquivo: string): string;
    textoNucleoReiniciado(): string };
  exemplos(): Exemplo[];
  // The pictures as SVG text; "" when there is none to draw (a cycle the latest match
  // did not reach, "Comparar" before a search is chosen).
  imagemDoCampo(sessao: Sessao): string;
  imagemDoCiclo(sessao: Sessao, ciclo: number): string;
  imagemDoInspetor(sessao: Sessao): string;
  imagemDaComparacao(sessao: Sessao): string;
}

export default function Tardomil(opcoes?: object): Promise<ModuloTardomil>;
