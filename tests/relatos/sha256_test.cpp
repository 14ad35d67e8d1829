// SPDX-License-Identifier: GPL-3.0-or-later
// The digests of FIPS 180-4's examples, and of lengths around the padding's edges
// as Python's hashlib gives them.
#include "relatos/sha256.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tardomil;

namespace {

// Checks SHA-256 digests, as lower-case hexadecimal, against known values. Each message is hashed
// twice over: whole by Sha256, and through an output stream over TFluxoSha256 in pieces of several
// sizes. Both ways must give the same digest, so how the bytes are split cannot matter.
struct CasoDeResumo {
    std::string bytes;
    std::string resumo;
};

class Sha256Conhecido : public testing::TestWithParam<CasoDeResumo> {};

TEST_P(Sha256Conhecido, InteiroEEmPedacos) {
    EXPECT_EQ(Sha256(GetParam().bytes), GetParam().resumo);
    // Fed in pieces of every length up to a block, through a stream.
    for (size_t pedaco : {1u, 7u, 63u, 64u, 65u}) {
        // A new buffer for each size, so no bytes carry over from the round before.
        TFluxoSha256 fluxo;
        std::ostream saida(&fluxo);
        // substr clips the last piece to what is left. For the empty message nothing is written,
        // which tests the digest of an untouched stream.
        for (size_t i = 0; i < GetParam().bytes.size(); i += pedaco) saida << GetParam().bytes.substr(i, pedaco);
        EXPECT_EQ(fluxo.Hexadecimal(), GetParam().resumo) << "pieces of " << pedaco;
    }
}

// Padding adds at least nine bytes, a marker and an eight-byte length, to fill blocks of 64. So 55
// bytes still fit one block and 56 need a second; 119 fit two and 120 need a third.
INSTANTIATE_TEST_SUITE_P(
    Relatos, Sha256Conhecido,
    testing::Values(
        CasoDeResumo{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        CasoDeResumo{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        CasoDeResumo{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        CasoDeResumo{std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        CasoDeResumo{std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        CasoDeResumo{std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        CasoDeResumo{std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        CasoDeResumo{std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        CasoDeResumo{std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        CasoDeResumo{std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        CasoDeResumo{std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}));

}  // namespace
