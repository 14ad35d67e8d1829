// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program's values reach the page's script and come back, declared once per
// type: a bound struct is a plain object, a list an array, an optional value null or
// the value, a 64-bit integer or a colour a number. Every field, method and function
// that the bindings register goes through TNaPagina, so that none builds its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "janela/cores.h"

namespace tardomil {

// The type embind handles itself is carried as it is.
template <typename T>
struct TNaPagina {
    using Tipo = T;
    static const T& Para(const T& valor) { return valor; }
    static T De(T valor) { return valor; }
};

template <>
struct TNaPagina<void> {
    using Tipo = void;
};

template <typename T>
using NaPagina = typename TNaPagina<std::remove_cvref_t<T>>::Tipo;

// Exact in a JavaScript number up to 2^53, which no count of the program reaches.
template <>
struct TNaPagina<int64_t> {
    using Tipo = double;
    static double Para(int64_t valor) { return static_cast<double>(valor); }
    static int64_t De(double valor) {
        constexpr double limite = 9007199254740992.0;
        return std::isfinite(valor) ? static_cast<int64_t>(std::clamp(std::trunc(valor), -limite, limite)) : 0;
    }
};

// 0x00BBGGRR, as the main field's colours travel.
template <>
struct TNaPagina<TColor> {
    using Tipo = uint32_t;
    static uint32_t Para(TColor cor) { return static_cast<uint32_t>(cor); }
    static TColor De(uint32_t cor) { return static_cast<TColor>(cor & 0xFFFFFFu); }
};

// The program's views name texts that live as long as it does; a text from the page
// is kept as long, so that a view of it never dangles.
template <>
struct TNaPagina<std::string_view> {
    using Tipo = std::string;
    static std::string Para(std::string_view texto) { return std::string(texto); }
    static std::string_view De(const std::string& texto) {
        static std::set<std::string, std::less<>> guardados;
        return *guardados.insert(texto).first;
    }
};

template <typename T>
struct TNaPagina<std::vector<T>> {
    using Tipo = emscripten::val;
    static emscripten::val Para(const std::vector<T>& itens) {
        emscripten::val lista = emscripten::val::array();
        for (const T& item : itens) lista.call<void>("push", emscripten::val(TNaPagina<T>::Para(item)));
        return lista;
    }
    static std::vector<T> De(const emscripten::val& lista) {
        std::vector<T> itens;
        const auto tamanho = lista["length"].as<size_t>();
        for (size_t i = 0; i < tamanho; ++i) itens.push_back(TNaPagina<T>::De(lista[i].as<NaPagina<T>>()));
        return itens;
    }
};

template <typename T>
struct TNaPagina<std::optional<T>> {
    using Tipo = emscripten::val;
    static emscripten::val Para(const std::optional<T>& valor) {
        return valor ? emscripten::val(TNaPagina<T>::Para(*valor)) : emscripten::val::null();
    }
    static std::optional<T> De(const emscripten::val& valor) {
        if (valor.isNull() || valor.isUndefined()) return std::nullopt;
        return TNaPagina<T>::De(valor.as<NaPagina<T>>());
    }
};

// A field of a bound struct, read and written through TNaPagina.
template <auto Campo>
struct TCampo;
template <typename Classe, typename T, T Classe::*Campo>
struct TCampo<Campo> {
    static NaPagina<T> Le(const Classe& objeto) { return TNaPagina<T>::Para(objeto.*Campo); }
    static void Poe(Classe& objeto, NaPagina<T> valor) { objeto.*Campo = TNaPagina<T>::De(valor); }
};

template <typename Membro>
struct TEhDireto;
template <typename Classe, typename T>
struct TEhDireto<T Classe::*> {
    static constexpr bool Valor = std::is_same_v<NaPagina<T>, T>;
};

// A struct bound as a plain object: Campo<&T::X>("x") for each field the page sees.
template <typename Classe>
class TObjeto {
public:
    explicit TObjeto(const char* nome) : objeto_(nome) {}

    // A field embind carries as it is goes through embind's own access, which one type's
    // fields share.
    template <auto Campo>
    TObjeto& Campo(const char* nome) {
        if constexpr (TEhDireto<decltype(Campo)>::Valor)
            objeto_.field(nome, Campo);
        else
            objeto_.field(nome, &TCampo<Campo>::Le, &TCampo<Campo>::Poe);
        return *this;
    }

private:
    emscripten::value_object<Classe> objeto_;
};

// A method or a function whose arguments and result go through TNaPagina.
template <auto Funcao>
struct TChamada;
template <typename R, typename... A, R (*Funcao)(A...)>
struct TChamada<Funcao> {
    static NaPagina<R> Chama(NaPagina<A>... argumentos) {
        if constexpr (std::is_void_v<R>)
            Funcao(TNaPagina<std::remove_cvref_t<A>>::De(argumentos)...);
        else
            return TNaPagina<std::remove_cvref_t<R>>::Para(
                Funcao(TNaPagina<std::remove_cvref_t<A>>::De(argumentos)...));
    }
};
template <typename Classe, typename R, typename... A, R (Classe::*Metodo)(A...)>
struct TChamada<Metodo> {
    static NaPagina<R> Chama(Classe& objeto, NaPagina<A>... argumentos) {
        if constexpr (std::is_void_v<R>)
            (objeto.*Metodo)(TNaPagina<std::remove_cvref_t<A>>::De(argumentos)...);
        else
            return TNaPagina<std::remove_cvref_t<R>>::Para(
                (objeto.*Metodo)(TNaPagina<std::remove_cvref_t<A>>::De(argumentos)...));
    }
};
template <typename Classe, typename R, typename... A, R (Classe::*Metodo)(A...) const>
struct TChamada<Metodo> {
    static NaPagina<R> Chama(const Classe& objeto, NaPagina<A>... argumentos) {
        return TNaPagina<std::remove_cvref_t<R>>::Para(
            (objeto.*Metodo)(TNaPagina<std::remove_cvref_t<A>>::De(argumentos)...));
    }
};

template <auto Funcao>
constexpr auto Chamada = &TChamada<Funcao>::Chama;

}  // namespace tardomil
