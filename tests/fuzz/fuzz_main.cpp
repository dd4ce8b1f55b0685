// The libFuzzer entry: hands every input to the entry this target was built for.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    summer::fuzz::SUMMER_FUZZ_ENTRY(data, size);
    return 0;
}
