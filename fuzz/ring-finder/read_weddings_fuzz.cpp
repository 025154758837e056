// read_weddings on any text: it returns the marriage records, or stops the
// ring finder with its failure status.
#include "expect.h"
#include "input_file.h"
#include "program_stop.h"
#include "program_stops.h"
#include "weddings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static input_file file("marriages");
    const std::string& name = file.hold(data, size);
    try {
        read_weddings(name);
    } catch (const program_stop& stop) {
        FUZZ_EXPECT(stop.status == failure_status);
    }
    return 0;
}
