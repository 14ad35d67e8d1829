// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "simulation/corrotina.h"
#include "simulation/espera.h"

namespace tardomil {

// A command (a match, a field update) is a tree of coroutines: each step that may
// have to wait is a TTarefa that its caller awaits, and the root is a TComando that
// the front end drives. When a step must wait, the whole tree stops and the front end
// gets the wait; it resumes the command when the wait is over. No thread and no
// nested event loop: the program's one thread keeps running the front end meanwhile.
//
// Nothing here relies on symmetric transfer, which WebAssembly builds without tail
// calls cannot do: a step starts inside its caller's await, and a step that finishes
// after a wait resumes its caller from its final suspension. The native stack is then
// as deep as the awaits are nested, a handful at most.
//
// Lifetimes: the front end's call that makes a command returns at the command's first
// wait, and the command goes on long after it; so a command takes its parameters by
// value, all but the window, which outlives it. A reference parameter of a command
// dangles from its first wait on, however tidy it looks. A step is awaited by the
// coroutine that made it, whose frame keeps what it holds until the step has ended;
// so a step may take references to what its caller holds.

namespace detalhe {

// A task used in a way that has no meaning (moved from, awaited twice, asked for its
// result too early) is a fault of the program, not of its input: it stops here,
// saying which, instead of running on into undefined behaviour.
[[noreturn]] inline void FalhaDeUso(const char* qual) noexcept {
    std::fprintf(stderr, "tardomil: %s\n", qual);
    std::terminate();
}

// Where a command stopped: what it waits for and which coroutine goes on afterwards.
struct TParada {
    TEspera Espera;
    corrotina::coroutine_handle<> Retomar;
};

struct TPromessaBase {
    TParada* Parada = nullptr;
    // Set once the awaiting coroutine has suspended; empty for the root, and while a
    // step still runs inside its caller's await.
    corrotina::coroutine_handle<> Continuacao;
    std::exception_ptr Excecao;
    bool Aguardada = false;

    corrotina::suspend_always initial_suspend() noexcept { return {}; }

    struct TFinal {
        bool await_ready() noexcept { return false; }
        // The caller may destroy this coroutine as it goes on; nothing of it is used after.
        template <typename P>
        void await_suspend(corrotina::coroutine_handle<P> eu) noexcept {
            // Not const: the experimental library's resume() is not a const member.
            if (corrotina::coroutine_handle<> chamador = eu.promise().Continuacao) chamador.resume();
        }
        void await_resume() noexcept {}
    };
    TFinal final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { Excecao = std::current_exception(); }
    void RelancaSeFalhou() {
        if (Excecao) std::rethrow_exception(std::exchange(Excecao, {}));
    }
};

template <typename T>
struct TPromessa : TPromessaBase {
    std::optional<T> Valor;
    template <typename U>
    void return_value(U&& valor) {
        Valor.emplace(std::forward<U>(valor));
    }
    T Toma() {
        RelancaSeFalhou();
        return std::move(*Valor);
    }
};

template <>
struct TPromessa<void> : TPromessaBase {
    void return_void() noexcept {}
    void Toma() { RelancaSeFalhou(); }
};

// Owns a coroutine and destroys it with itself: a suspended tree is released whole,
// each step destroying the step it awaits. What is left of it once moved from only
// says so when used.
class TDonoDeCorrotina {
public:
    TDonoDeCorrotina(corrotina::coroutine_handle<> alca, const char* usoDepoisDeMovido)
        : alca_(alca), usoDepoisDeMovido_(usoDepoisDeMovido) {}
    TDonoDeCorrotina(TDonoDeCorrotina&& outro) noexcept
        : alca_(std::exchange(outro.alca_, {})), usoDepoisDeMovido_(outro.usoDepoisDeMovido_) {}
    TDonoDeCorrotina& operator=(TDonoDeCorrotina&& outro) noexcept {
        std::swap(alca_, outro.alca_);
        return *this;
    }
    ~TDonoDeCorrotina() {
        if (alca_) alca_.destroy();
    }

protected:
    corrotina::coroutine_handle<> Alca() const {
        if (!alca_) FalhaDeUso(usoDepoisDeMovido_);
        return alca_;
    }
    template <typename Promessa>
    Promessa& PromessaDe() const {
        return corrotina::coroutine_handle<Promessa>::from_address(Alca().address()).promise();
    }

private:
    corrotina::coroutine_handle<> alca_;
    const char* usoDepoisDeMovido_;
};

}  // namespace detalhe

// A step of a command that may wait; awaited by its caller, which gets its value (or
// its exception) once it has finished.
template <typename T = void>
class [[nodiscard]] TTarefa : public detalhe::TDonoDeCorrotina {
public:
    struct promise_type : detalhe::TPromessa<T> {
        TTarefa get_return_object() { return TTarefa(corrotina::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(corrotina::coroutine_handle<P> chamador) {
        promise_type& promessa = PromessaDe<promise_type>();
        if (std::exchange(promessa.Aguardada, true)) detalhe::FalhaDeUso("passo aguardado pela segunda vez");
        promessa.Parada = chamador.promise().Parada;
        Alca().resume();
        if (Alca().done()) return false;
        promessa.Continuacao = chamador;
        return true;
    }
    T await_resume() { return PromessaDe<promise_type>().Toma(); }

private:
    explicit TTarefa(corrotina::coroutine_handle<promise_type> alca)
        : TDonoDeCorrotina(alca, "passo aguardado depois de movido") {}
};

// Awaited where a command must wait: hands the wait to the front end.
class [[nodiscard]] TAguarda {
public:
    explicit TAguarda(TEspera espera) : espera_(std::move(espera)) {}
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(corrotina::coroutine_handle<P> quemEspera) {
        detalhe::TParada& parada = *quemEspera.promise().Parada;
        parada.Espera = std::move(espera_);
        parada.Retomar = quemEspera;
    }
    void await_resume() const noexcept {}

    const std::string& Texto() const { return espera_.Texto; }

private:
    TEspera espera_;
};

// The root of a command, driven by its front end:
//     while (const TEspera* espera = comando.Continua()) { wait as it says; }
//     comando.Resultado();
// Destroying a command that has not ended releases everything it made.
template <typename R>
class [[nodiscard]] TComando : public detalhe::TDonoDeCorrotina {
public:
    struct promise_type : detalhe::TPromessa<R> {
        detalhe::TParada Propria;
        promise_type() { this->Parada = &Propria; }
        TComando get_return_object() {
            return TComando(corrotina::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    // Runs the command until it must wait and returns what it waits for, valid until
    // the next call; nullptr once the command has ended. An exception that is not one
    // of the command's own errors reaches the caller.
    const TEspera* Continua() {
        if (Alca().done()) return nullptr;
        detalhe::TParada& parada = PromessaDe<promise_type>().Propria;
        corrotina::coroutine_handle<> seguinte = parada.Retomar ? parada.Retomar : Alca();
        parada.Retomar = {};
        seguinte.resume();
        if (parada.Retomar) return &parada.Espera;
        PromessaDe<promise_type>().RelancaSeFalhou();
        return nullptr;
    }

    bool Terminou() const { return Alca().done(); }
    // Once it has ended.
    R Resultado() {
        if (!Terminou()) detalhe::FalhaDeUso("resultado pedido a um comando que não terminou");
        return PromessaDe<promise_type>().Toma();
    }

private:
    explicit TComando(corrotina::coroutine_handle<promise_type> alca)
        : TDonoDeCorrotina(alca, "comando usado depois de movido") {}
};

// A single step run as a command of its own: where a front end or a test drives one
// step alone.
template <typename T>
TComando<T> ComoComando(TTarefa<T> passo) {
    co_return co_await std::move(passo);
}

}  // namespace tardomil
