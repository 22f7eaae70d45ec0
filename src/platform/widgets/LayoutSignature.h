#pragma once
// A running 64-bit hash of the values a layout pass reads, so that a layout can tell whether
// anything it depends on changed since it last settled without being told of every write.
#include <bit>
#include <cstdint>

#include <glm/vec2.hpp>

class LayoutSignature {
public:
    void Add(uint64_t word) {
        // FNV-1a over whole words: cheap, and any changed input changes the result.
        hash = (hash ^ word) * 0x100000001b3ull;
    }
    void Add(const void* pointer) {
        Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
    }
    void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 2)); }
    void Add(glm::vec2 value) {
        Add(value.x);
        Add(value.y);
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325ull;
};
