// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

namespace tardomil {

// SHA-256 (FIPS 180-4), fed piece by piece. The reports name a scene file and an
// event log by it; the program carries its own, so that the page (in WebAssembly)
// and tardomil-sim write the same digests.
class TSha256 {
public:
    TSha256();
    void Acrescenta(std::string_view bytes);
    // The digest of everything added, as 64 lowercase hexadecimal digits; ends the
    // hashing.
    std::string Hexadecimal();

private:
    void Bloco(const uint8_t* bloco);

    std::array<uint32_t, 8> estado_;
    std::array<uint8_t, 64> pendente_{};
    size_t quantosPendentes_ = 0;
    uint64_t totalDeBytes_ = 0;
};

std::string Sha256(std::string_view bytes);

// A stream buffer that hashes what is written through it, so that a report can be
// digested as it is written, in constant memory.
class TFluxoSha256 : public std::streambuf {
public:
    std::string Hexadecimal() { return sha_.Hexadecimal(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* texto, std::streamsize n) override;

private:
    TSha256 sha_;
};

}  // namespace tardomil
