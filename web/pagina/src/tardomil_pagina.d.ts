// The WebAssembly module built from web/ligacoes.cpp, as the page sees it.

export interface Espera {
  tipo: "pausa" | "eventos" | "mensagem" | "erro";
  milissegundos: number;
  texto: string;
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
  campo(): number[];
  iniciarSimulacao(): boolean;
  atualizarCampo(): boolean;
  abreArquivo(bytes: Uint8Array): boolean;
  continua(): Espera | null;
  emCurso(): boolean;
  fimDeJogo(): void;
  arquivoParaSalvar(texto: string): { bytes?: Uint8Array<ArrayBuffer>; erro?: string };
  redesenha(): string;
  entidadeEm(x: number, y: number): Entidade | null;
  desloca(entidade: Entidade, dx: number, dy: number): boolean;
  adicionaAdversario(x: number, y: number): boolean;
  removeAdversario(entidade: Entidade): boolean;
  defineVelocidade(entidade: Entidade, dx: number, dy: number): boolean;
  aplicaArgumentos(argumentos: string[]): string;
  opcoesDoLink(): { nome: string; valor: string | null }[];
  eventos(): string;
  traco(): string;
}

export interface ModuloTardomil {
  Sessao: new () => Sessao;
}

export default function Tardomil(opcoes?: object): Promise<ModuloTardomil>;
