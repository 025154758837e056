"""What the benchmarks share: generated cases, runs under a time and memory cap measured by
GNU time, and the table they print."""
import argparse
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = 1


def deep_open(generations, n):
    """Arguments of a deep society where most spouses come from outside."""
    return ['--mode', 'deep', '--generations', str(generations), '--outsiders', '0.95', '--cousins', '0.02', str(n)]


def generate(arguments, folder, name):
    """Writes society-NAME.txt and marriages-NAME.txt into folder; returns their names."""
    subprocess.run([sys.executable, os.path.join(HERE, 'generate_society.py'), '--name', name, *arguments,
                    str(SEED), folder], check=True)
    return 'society-%s.txt' % name, 'marriages-%s.txt' % name


def choose(requested, cases, default):
    """Case names from the command line: names, 'all', or a size N for a ring-heavy case of N
    individuals (added to cases when it is not one of them)."""
    chosen = []
    for word in requested or default:
        if word.isdigit():
            cases.setdefault('ring-heavy-' + word, ([word], 'ring-heavy villages'))
        names = list(cases) if word == 'all' else ['ring-heavy-' + word if word.isdigit() else word]
        for name in names:
            if name not in cases:
                sys.exit('unknown case %s; cases: %s' % (name, ' '.join(cases)))
            chosen.append(name)
    return chosen


class Run:
    """One capped run of a program: wall time, peak resident memory and how it ended."""

    def __init__(self, command, folder, limits):
        self.seconds_cap, self.memory_cap_gib = limits
        report = os.path.join(folder, 'time-report')
        self.stdout_path = os.path.join(folder, 'run-stdout')
        self.stderr_path = os.path.join(folder, 'run-stderr')
        # GNU time reports the peak of the program alone; a child forked from this interpreter
        # would start with the interpreter's own resident memory as its peak. timeout sends
        # TERM at the cap and KILL ten seconds later.
        wrapped = ['/usr/bin/time', '-f', '%M %x', '-o', report, 'timeout', '--kill-after=10',
                   str(self.seconds_cap), *command]
        with open(self.stdout_path, 'wb') as out, open(self.stderr_path, 'wb') as err:
            start = time.perf_counter()
            subprocess.run(wrapped, cwd=folder, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                           preexec_fn=self.cap_memory)
            self.wall = time.perf_counter() - start
        with open(report) as f:
            lines = f.read().split('\n')
        peak_kib, status = lines[-2].split()
        self.peak_mib = int(peak_kib) / 1024.0
        self.status = int(status)
        self.signal = next((int(line.split()[-1]) for line in lines if line.startswith('Command terminated by signal')),
                           None)

    def cap_memory(self):
        cap = self.memory_cap_gib << 30
        resource.setrlimit(resource.RLIMIT_AS, (cap, cap))

    def last_message(self):
        for path in (self.stderr_path, self.stdout_path):
            with open(path, errors='replace') as f:
                lines = [line.strip() for line in f if line.strip()]
            if lines:
                return lines[-1]
        return ''

    def outcome(self, known_messages):
        """Exit status with what ended the run: a known message, the signal or the time cap."""
        if self.signal is not None:
            return 'killed by %s' % signal.Signals(self.signal).name
        if self.status == 124:
            return 'timeout %d s' % self.seconds_cap
        if self.status == 0:
            return '0'
        message = self.last_message()
        note = next((short for text, short in known_messages if text in message), message[:50])
        return '%d %s' % (self.status, note)


def seconds(value):
    return '-' if value is None else '%.2f' % value


def print_header(title, limits):
    print('%s; seed %d; caps: %d s wall, %d GiB address space per run' % (title, SEED, *limits))
    print('machine: %d cores; load before: %s' % (os.cpu_count(), ' '.join('%.2f' % x for x in os.getloadavg())))
    print()


def print_row(cells):
    print('| ' + ' | '.join(str(cell) for cell in cells) + ' |', flush=True)


def print_table_head(columns):
    print_row(columns)
    print('|' + '|'.join('---' if i == 0 else '---:' for i in range(len(columns))) + '|', flush=True)


def run_benchmark(description, program_names, cases, default, columns, measure_case):
    """Parses the command line (options, the programs, the cases), prints the header and one
    row a case, each measured by measure_case(programs, name, limits, folder) in a new folder."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument('--timeout', type=int, default=600, help='seconds per run (default 600)')
    parser.add_argument('--memory', type=int, default=8, help='GiB of address space per run (default 8)')
    parser.add_argument('--list', action='store_true', help='list the cases and stop')
    for program in program_names:
        parser.add_argument(program)
    parser.add_argument('cases', nargs='*', help='case names, all, or ring-heavy sizes (default: %s)'
                        % ' '.join(default))
    args = parser.parse_intermixed_args()
    if args.list:
        for name, (_, what) in cases.items():
            print('%-20s %s%s' % (name, what, '' if name in default else ' (not in the default run)'))
        return
    limits = (args.timeout, args.memory)
    programs = [os.path.abspath(getattr(args, program)) for program in program_names]
    print_header('%s: %s' % (program_names[0], programs[0]), limits)
    print_table_head(columns)
    for name in choose(args.cases, cases, default):
        with tempfile.TemporaryDirectory() as folder:
            print_row(measure_case(programs, name, limits, folder))
