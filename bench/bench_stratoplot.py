#!/usr/bin/env python3
"""Runs stratoplot on generated societies and prints a table: wall time, peak memory, how the
run ended, and the share of the time spent outside the graph library (reading the society,
writing both GML files), measured by stratoplot_phases, which runs the same steps with a timer
around each.

Usage: bench_stratoplot.py [--timeout S] [--memory GIB] [--list] STRATOPLOT PHASES [CASE...]
"""
import os

import measure

CASES = {
    # name: (arguments of generate_society.py, what it shows)
    'ring-heavy-500': (['500'], 'four wide generations'),
    'ring-heavy-2000': (['2000'], 'the same, generations of about 500'),
    'ring-heavy-5000': (['5000'], 'the same, generations of about 1,250'),
    'deep-5000': (['--mode', 'deep', '5000'], '180 narrow generations, like a real genealogy'),
    'deep-5000x4': (['--mode', 'deep', '--copies', '4', '5000'], '4 renumbered copies of deep-5000 side by side'),
    'deep-5000x20': (['--mode', 'deep', '--copies', '20', '5000'], '20 copies: 100,000 individuals'),
    'deep-20000': (['--mode', 'deep', '20000'], 'one deep genealogy, generations of about 110'),
}
DEFAULT = ['ring-heavy-500', 'deep-5000', 'deep-5000x4', 'deep-5000x20']
KNOWN_MESSAGES = [('memory exhausted', 'memory exhausted'), ('Could not load', 'read-back failed')]


def arcs(path):
    """Parent-to-child arcs of a society file: its non-zero father and mother fields."""
    with open(path) as f:
        fields = f.read().split()
    return sum(1 for i in range(1, len(fields), 8) for parent in fields[i + 2:i + 4] if parent != '0')


def phase_seconds(path):
    """Seconds of the program's own steps and of the library's, from stratoplot_phases."""
    own = library = 0.0
    with open(path, errors='replace') as f:
        for line in f:
            words = line.split()
            if len(words) == 3 and words[1] in ('program', 'library'):
                if words[1] == 'program':
                    own += float(words[2])
                else:
                    library += float(words[2])
    return own, library


def measure_case(programs, name, limits, folder):
    society, _ = measure.generate(CASES[name][0], folder, name)
    stratoplot, phases = programs
    load = os.getloadavg()[0]
    run = measure.Run([stratoplot, society], folder, limits)
    timed = measure.Run([phases, society], folder, limits)
    phases_cells = ['-', '-', '-']
    if timed.status == 0:
        own, library = phase_seconds(timed.stderr_path)
        phases_cells = ['%.3f' % own, '%.3f' % library, '%.2f%%' % (100 * own / (own + library))]
    with open(os.path.join(folder, society)) as f:
        individuals = int(f.readline())
    return [name, individuals, arcs(os.path.join(folder, society)), run.outcome(KNOWN_MESSAGES),
            measure.seconds(run.wall), '%.1f' % run.peak_mib, *phases_cells, '%.2f' % load]


def main():
    columns = ['case', 'individuals', 'arcs', 'status', 'wall (s)', 'peak (MiB)', 'program (s)', 'library (s)',
               'outside library', 'load']
    measure.run_benchmark('Benchmark of stratoplot on generated societies.', ['stratoplot', 'phases'], CASES,
                          DEFAULT, columns, measure_case)


if __name__ == '__main__':
    main()
