#include "output_file.h"

#include "program_stops.h"

#include <cerrno>

void close_output_or_stop(FILE* arq, const std::string& name)
{
    const bool written = std::ferror(arq) == 0;
    // ferror keeps no reason. A write that failed fails again, for the same
    // reason, when the close writes what is left; the byte added for a file
    // that is removed anyway makes sure that something is left.
    if (!written)
        std::fputc('\n', arq);
    errno = 0;
    const bool closed = std::fclose(arq) == 0;
    const int reason = errno;
    if (written && closed)
        return;
    std::remove(name.c_str());
    const std::string where = reason != 0 ? with_reason(file_place(name), reason) : file_place(name);
    stop_on_failed_check(written ? "fclose (arq) == 0" : "ferror (arq) == 0", where);
}
