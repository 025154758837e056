#include "output_file.h"

#include "program_stops.h"

namespace {
std::string file_place(const std::string& name)
{
    return "file \"" + name + "\"";
}
}  // namespace

FILE* create_output_or_stop(const std::string& name)
{
    FILE* arq = std::fopen(name.c_str(), "w");
    if (arq == nullptr)
        stop_on_failed_check("arq != NULL", file_place(name));
    return arq;
}

void close_output_or_stop(FILE* arq, const std::string& name)
{
    const bool written = std::ferror(arq) == 0;
    const bool closed = std::fclose(arq) == 0;
    if (written && closed)
        return;
    std::remove(name.c_str());
    stop_on_failed_check(written ? "fclose (arq) == 0" : "ferror (arq) == 0", file_place(name));
}
