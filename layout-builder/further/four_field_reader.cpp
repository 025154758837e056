// The society file without class fields: number, father, mother, gender.
#include "digraph_reading.h"
#include "further_digraph.h"

#include <cstdio>

namespace {

// Four fields; the codes, birth and death keep their start values.
bool read_record_without_cla(FILE* arq, society_record& r)
{
    return scan_int(arq, r.number) && scan_int(arq, r.father) && scan_int(arq, r.mother) && scan_char(arq, r.gender);
}

const record_layout without_cla_layout{read_record_without_cla,
                                       "fscanf (arq, \"%d %d %d %c \", &individuo, &pai, &mae, &sexo) == 4"};

}  // namespace

digraph* DIGRAPHcreate(const std::string& name)
{
    return read_society(name, without_cla_layout);
}
