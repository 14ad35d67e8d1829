// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/expressao_heuristica.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Compiles a heuristic typed as text into a postfix program, runs it on the values of one cell and
// goal, and turns the result into an H. Compila gives the text to a TCompiladorExpressao made for
// that one call, whose grammar methods call one another and share the read position, the nesting
// count and the program being written. A fault at any depth is thrown with a byte offset and
// returned with a column. Avalia reads the array that ValoresHeuristica fills, and HDoValor brings
// its double into range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Nome {
    std::string_view texto;
    VariavelHeuristica variavel;
};

constexpr Nome kVariaveis[] = {
    {"dx", VariavelHeuristica::Dx}, {"dy", VariavelHeuristica::Dy}, {"adx", VariavelHeuristica::Adx},
    {"ady", VariavelHeuristica::Ady}, {"t", VariavelHeuristica::T}, {"x", VariavelHeuristica::X},
    {"y", VariavelHeuristica::Y},
};

// True for a UTF-8 byte of the form 10xxxxxx, which continues a character begun earlier; counting
// the other bytes counts characters, so "é+1" is four bytes but three characters.
bool Continuacao(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool Algarismo(char c) { return c >= '0' && c <= '9'; }
bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool DaLinguagem(char c) {
    return Letra(c) || Algarismo(c) || std::string_view(" \t+-*/(),.").find(c) != std::string_view::npos;
}

// Characters, not bytes, so that a column points where the user sees it.
int32_t Caracteres(std::string_view texto) {
    return static_cast<int32_t>(std::count_if(texto.begin(), texto.end(), [](char c) { return !Continuacao(c); }));
}

// std::min(5, NaN) gives 5 and std::min(NaN, 5) gives NaN, since comparisons with NaN are false;
// testing both operands first makes the result independent of argument order.
bool SemNaN(double a, double b) { return !std::isnan(a) && !std::isnan(b); }

}  // namespace

TValoresHeuristica ValoresHeuristica(const TEstado& celula, int32_t t, const TEstado& destino) {
    // Widened before subtracting: two 32-bit coordinates can lie 4294967295 apart, too much for
    // int32_t but exact in a double.
    const auto dx = static_cast<double>(int64_t{destino.X} - celula.X);
    const auto dy = static_cast<double>(int64_t{destino.Y} - celula.Y);
    // The order must match VariavelHeuristica, because the enum's value is the index Avalia uses.
    return {dx, dy, std::fabs(dx), std::fabs(dy), static_cast<double>(t), static_cast<double>(celula.X),
            static_cast<double>(celula.Y)};
}

std::string TErroExpressao::Texto() const { return Formata(Tr("coluna %1: %2"), Coluna, Mensagem); }

// Recursive descent over sums, products, unary minus and operands, writing the
// program in postfix order as it goes. A fault unwinds to Compila as a Falha.
class TCompiladorExpressao {
public:
    // Keeps a view, so the text must outlive the compiler; Compila moves the program out, so one
    // object serves one text.
    explicit TCompiladorExpressao(std::string_view texto) : texto_(texto) {}

    std::variant<TExpressaoHeuristica, TErroExpressao> Compila() {
        try {
            if (Caracteres(texto_) > TExpressaoHeuristica::ComprimentoMaximo)
                throw Falha{PosicaoDaColuna(TExpressaoHeuristica::ComprimentoMaximo + 1),
                            Formata(Tr("expressão longa demais: no máximo %1 caracteres"),
                                    TExpressaoHeuristica::ComprimentoMaximo)};
            PulaEspacos();
            if (posicao_ == texto_.size()) Erro(posicao_, Tr("expressão vazia"));
            Soma();
            // Soma stops at the first character that cannot continue the expression, so anything
            // left is a fault: in "1 2" the 2 is reported at column 3.
            if (posicao_ < texto_.size()) {
                if (texto_[posicao_] == ')') Erro(posicao_, Tr("')' sem '(' correspondente"));
                Erro(posicao_, Tr("esperado um operador (+, -, *, /) ou o fim da expressão"));
            }
        } catch (const Falha& falha) {
            return TErroExpressao{Caracteres(texto_.substr(0, falha.posicao)) + 1, falha.mensagem};
        }
        TExpressaoHeuristica expressao;
        expressao.texto_ = std::string(texto_);
        expressao.programa_ = std::move(programa_);
        return expressao;
    }

private:
    using Operacao = TExpressaoHeuristica::Operacao;

    struct Funcao {
        std::string_view nome;
        Operacao operacao;
        bool variosArgumentos;  // min and max: two or more; abs and sqrt: one
    };
    static constexpr Funcao kFuncoes[] = {
        {"min", Operacao::Menor, true},
        {"max", Operacao::Maior, true},
        {"abs", Operacao::Absoluto, false},
        {"sqrt", Operacao::Raiz, false},
    };

    struct Falha {
        size_t posicao;
        std::string mensagem;
    };

    // A fault at posicao. Where a character stands that no expression holds, that
    // character is the fault, whatever was expected there.
    [[noreturn]] void Erro(size_t posicao, std::string_view mensagem) const {
        if (posicao < texto_.size() && !DaLinguagem(texto_[posicao])) {
            size_t fim = posicao + 1;
            while (fim < texto_.size() && Continuacao(texto_[fim])) ++fim;
            throw Falha{posicao, Formata(Tr("caractere inesperado '%1'"), texto_.substr(posicao, fim - posicao))};
        }
        throw Falha{posicao, std::string(mensagem)};
    }

    // A nesting level entered at posicao, left when the object goes.
    class Nivel {
    public:
        Nivel(TCompiladorExpressao& compilador, size_t posicao) : compilador_(compilador) {
            // The thirty-third open level faults. This cap bounds both the compiler's recursion
            // and the operand stack, whose size AlturaDaPilha derives from it. A throw here skips
            // this object's destructor, but it also ends the compilation.
            if (++compilador_.profundidade_ > TExpressaoHeuristica::ProfundidadeMaxima)
                compilador_.Erro(posicao, Formata(Tr("expressão aninhada demais: no máximo %1 níveis"),
                                                  TExpressaoHeuristica::ProfundidadeMaxima));
        }
        ~Nivel() { --compilador_.profundidade_; }
        Nivel(const Nivel&) = delete;
        Nivel& operator=(const Nivel&) = delete;

    private:
        TCompiladorExpressao& compilador_;
    };

    // Byte offset where a column begins: for "é+1", column 3 steps over two bytes, then one, and
    // gives 3. The text must have at least coluna - 1 characters.
    size_t PosicaoDaColuna(int32_t coluna) const {
        size_t p = 0;
        for (int32_t c = 1; c < coluna; ++c) {
            ++p;
            while (p < texto_.size() && Continuacao(texto_[p])) ++p;
        }
        return p;
    }

    void PulaEspacos() {
        while (posicao_ < texto_.size() && (texto_[posicao_] == ' ' || texto_[posicao_] == '\t')) ++posicao_;
    }
    char Atual() const { return posicao_ < texto_.size() ? texto_[posicao_] : '\0'; }
    // Takes c and the spaces after it, when c comes next.
    bool Toma(char c) {
        if (Atual() != c) return false;
        ++posicao_;
        PulaEspacos();
        return true;
    }
    void Emite(Operacao tipo, uint8_t variavel = 0, double numero = 0) { programa_.push_back({tipo, variavel, numero}); }

    // Operands joined left to right by two operators of one precedence.
    void Cadeia(void (TCompiladorExpressao::*operando)(), char a, Operacao operacaoA, char b, Operacao operacaoB) {
        (this->*operando)();
        // The operator is emitted after its right operand and before the next one is read, which
        // groups to the left: "8-3-2" becomes 8 3 - 2 - and gives 3, not 7.
        for (;;) {
            Operacao operacao;
            if (Toma(a))
                operacao = operacaoA;
            else if (Toma(b))
                operacao = operacaoB;
            else
                return;
            (this->*operando)();
            Emite(operacao);
        }
    }
    // Taking Produto as the operand gives * and / the tighter binding: "1+2*3" is written 1 2 3 *
    // + and gives 7.
    void Soma() { Cadeia(&TCompiladorExpressao::Produto, '+', Operacao::Soma, '-', Operacao::Diferenca); }
    void Produto() { Cadeia(&TCompiladorExpressao::Unario, '*', Operacao::Produto, '/', Operacao::Quociente); }

    // Calls itself after a minus, so "--x" is accepted and each sign holds a level until its
    // operand is written. The sign binds before * and /: "-2*3" is written 2, Oposto, 3, Produto.
    void Unario() {
        const size_t inicio = posicao_;
        if (!Toma('-')) {
            Operando();
            return;
        }
        const Nivel nivel(*this, inicio);
        Unario();
        Emite(Operacao::Oposto);
    }

    void Operando() {
        const size_t inicio = posicao_;
        const char c = Atual();
        if (Algarismo(c)) {
            Emite(Operacao::Numero, 0, Numero());
        } else if (Letra(c)) {
            NomeOuFuncao();
        } else if (Toma('(')) {
            const Nivel nivel(*this, inicio);
            Soma();
            if (!Toma(')')) Erro(posicao_, Tr("esperado ')'"));
        } else if (c == '.') {
            Erro(posicao_, Tr("esperado um algarismo antes do ponto"));
        } else {
            Erro(posicao_, Tr("esperado um número, um nome ou '('"));
        }
    }

    // Digits, and a point followed by more digits: the integer part and the
    // fraction are each gathered as a whole number, which a text of at most 200
    // characters keeps far from overflow; the last bits do not matter, H being
    // rounded to thousandths.
    double Numero() {
        // "2.75" gathers 2, then fracao 75 with escala 100, and returns 2 + 75 / 100. Spaces are
        // skipped just at the end, so "1 .5" is not one number.
        double inteiro = 0;
        while (Algarismo(Atual())) inteiro = inteiro * 10 + (texto_[posicao_++] - '0');
        if (Atual() == '.') {
            ++posicao_;
            if (!Algarismo(Atual())) Erro(posicao_, Tr("esperado um algarismo depois do ponto"));
            double fracao = 0;
            double escala = 1;
            while (Algarismo(Atual())) {
                fracao = fracao * 10 + (texto_[posicao_++] - '0');
                escala *= 10;
            }
            inteiro += fracao / escala;
        }
        PulaEspacos();
        return inteiro;
    }

    // Takes the longest run of letters and digits and compares it whole and case-sensitively:
    // "dxy" is an unknown name, not dx and y. A variable becomes a push; a function name must be
    // followed by '('.
    void NomeOuFuncao() {
        const size_t inicio = posicao_;
        while (Letra(Atual()) || Algarismo(Atual())) ++posicao_;
        const std::string_view nome = texto_.substr(inicio, posicao_ - inicio);
        PulaEspacos();
        for (const Nome& v : kVariaveis) {
            if (v.texto == nome) {
                Emite(Operacao::Variavel, static_cast<uint8_t>(v.variavel));
                return;
            }
        }
        const auto funcao = std::find_if(std::begin(kFuncoes), std::end(kFuncoes),
                                         [nome](const Funcao& f) { return f.nome == nome; });
        if (funcao == std::end(kFuncoes))
            Erro(inicio, Formata(Tr("nome desconhecido '%1': use dx, dy, adx, ady, t, x, y, min, max, abs ou sqrt"),
                                 nome));
        const size_t abre = posicao_;
        if (!Toma('(')) Erro(posicao_, Formata(Tr("esperado '(' depois de '%1'"), nome));
        const Nivel nivel(*this, abre);
        Soma();
        int32_t argumentos = 1;
        // "min(x, y, t)" is written x y Menor t Menor, so at most two of its own arguments wait on
        // the stack. Extra arguments of abs or sqrt are parsed with no operator to join them, and
        // the count check below then rejects the text.
        while (Toma(',')) {
            Soma();
            if (funcao->variosArgumentos) Emite(funcao->operacao);
            ++argumentos;
        }
        if (!Toma(')')) Erro(posicao_, Tr("esperado ',' ou ')'"));
        if (funcao->variosArgumentos && argumentos < 2)
            Erro(inicio, Formata(Tr("'%1' recebe pelo menos dois argumentos"), nome));
        if (!funcao->variosArgumentos && argumentos != 1)
            Erro(inicio, Formata(Tr("'%1' recebe um só argumento"), nome));
        if (!funcao->variosArgumentos) Emite(funcao->operacao);
    }

    std::string_view texto_;
    size_t posicao_ = 0;
    int32_t profundidade_ = 0;
    std::vector<TExpressaoHeuristica::Instrucao> programa_;
};

std::variant<TExpressaoHeuristica, TErroExpressao> TExpressaoHeuristica::Compila(std::string_view texto) {
    return TCompiladorExpressao(texto).Compila();
}

// Needs a program built by Compila: operands come before their operator, so every slot is written
// before it is read and one value remains in pilha[0]. With adx = 3 and t = 4, "adx+2*t" pushes 3,
// 2 and 4, reduces to 3 and 8, then to 11.
double TExpressaoHeuristica::Avalia(const TValoresHeuristica& valores) const {
    std::array<double, AlturaDaPilha> pilha;
    size_t topo = 0;
    const auto unaria = [&](double (*f)(double)) { pilha[topo - 1] = f(pilha[topo - 1]); };
    const auto binaria = [&](double (*f)(double, double)) {
        --topo;
        pilha[topo - 1] = f(pilha[topo - 1], pilha[topo]);
    };
    for (const Instrucao& i : programa_) {
        switch (i.Tipo) {
            case Operacao::Numero: pilha[topo++] = i.Numero; break;
            case Operacao::Variavel: pilha[topo++] = valores[i.Variavel]; break;
            case Operacao::Oposto: unaria([](double a) { return -a; }); break;
            case Operacao::Absoluto: unaria([](double a) { return std::fabs(a); }); break;
            case Operacao::Raiz: unaria([](double a) { return std::sqrt(a); }); break;
            case Operacao::Soma: binaria([](double a, double b) { return a + b; }); break;
            case Operacao::Diferenca: binaria([](double a, double b) { return a - b; }); break;
            case Operacao::Produto: binaria([](double a, double b) { return a * b; }); break;
            // -1/0 would otherwise be minus infinity, which HDoValor clamps to 0; as NaN it
            // becomes 10000. The test also catches -0.0.
            case Operacao::Quociente: binaria([](double a, double b) { return b == 0 ? kNaN : a / b; }); break;
            case Operacao::Menor: binaria([](double a, double b) { return SemNaN(a, b) ? std::min(a, b) : kNaN; }); break;
            case Operacao::Maior: binaria([](double a, double b) { return SemNaN(a, b) ? std::max(a, b) : kNaN; }); break;
        }
    }
    return pilha[0];
}

// NaN is tested first because clamp's comparisons would let it through. Infinities need no case of
// their own, as they clamp to 0 or 10000. For 12.34567 the product 12345.67 rounds to 12346 and
// gives 12.346.
double HDoValor(double valor) {
    if (std::isnan(valor)) return 10000;
    return std::round(std::clamp(valor, 0.0, 10000.0) * 1000) / 1000;
}

// Written as a negation because NaN fails both comparisons and so counts as outside.
bool ForaDaFaixa(double valor) { return !(valor >= 0 && valor <= 10000); }

}  // namespace tardomil
