/*
 * Checks the SHA-256 helpers against known digests, then uses the one-shot Sha256Hex as the
 * reference for the other ways in. Hashing in pieces must end in the same digest as one Update
 * over the whole message. Hashing a file must agree with hashing its bytes in memory.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "utils/Sha256.h"

namespace
{

struct DigestCase
{
    std::string message;
    const char* digest;
};

// The length is passed on its own, so a message needs no terminator and the empty one hashes zero
// bytes.
std::string Hex(const std::string& message)
{
    return Sha256Hex(reinterpret_cast<const std::uint8_t*>(message.data()), message.size());
}

// The examples of FIPS 180-4 and its companion test vectors, plus the lengths around the padding
// boundary (55 and 56 bytes fit one or need two final blocks).
const DigestCase DigestCases[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

} // namespace

TEST(Sha256, gives_the_published_digests)
{
    for (const DigestCase& test : DigestCases)
        EXPECT_EQ(Hex(test.message), test.digest) << test.message.size() << " bytes";
}

TEST(Sha256, pieces_of_any_size_give_the_digest_of_the_whole)
{
    const std::string message(200, 'x');
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.data());
    Sha256 whole;
    whole.Update(bytes, message.size());
    const auto expected = whole.Finish();
    // The sizes lie around the 64-byte block: 63 leaves a block one byte short, 65 runs one byte
    // into the next, and 130 spans two blocks and two bytes.
    for (const std::size_t piece : {1u, 3u, 63u, 64u, 65u, 130u})
    {
        Sha256 hash;
        // The last piece may be short: with 63, the pieces start at 0, 63, 126 and 189, and the
        // last has 11 bytes.
        for (std::size_t at = 0; at < message.size(); at += piece)
            hash.Update(bytes + at, std::min(piece, message.size() - at));
        EXPECT_EQ(hash.Finish(), expected) << "pieces of " << piece;
    }
}

TEST(Sha256, a_file_hashes_like_its_bytes_and_a_missing_one_gives_nothing)
{
    TempFolder folder;
    const std::string message(20000, 'q'); // more than two read blocks
    WriteFileBytes(folder.File("big"), ByteVector(message.begin(), message.end()));
    WriteFileBytes(folder.File("empty"), ByteVector{});
    EXPECT_EQ(Sha256HexOfFile(folder.File("big")), Hex(message));
    // An empty file has a real digest, which keeps it apart from a missing one.
    EXPECT_EQ(Sha256HexOfFile(folder.File("empty")), Hex(""));
    EXPECT_EQ(Sha256HexOfFile(folder.File("missing")), "");
}
