#!/usr/bin/env python3
"""Writes a synthetic society and its marriages, the same for the same arguments.

Usage: generate_society.py [--mode MODE] [options] N SEED OUTDIR
Writes OUTDIR/society-NAME.txt and OUTDIR/marriages-NAME.txt (NAME: N for ring-heavy,
MODE-N otherwise, or --name). Individual numbers run from 1, parents before their children.
Modes:
  ring-heavy  N individuals in four generations of endogamous villages (the default)
  deep        N individuals over many generations of narrow, intermarrying houses: cousin
              marriages, remarriages, the same ancestors reached by several lines
  wide        N individuals in five broad generations; --marriages of the couples are listed
  line        a single line of descent N generations deep; the last one marries the first
  repeated    one first-cousin marriage listed N times (a family of seven)
"""
import argparse

import society
import society_deep
import society_repeated
import society_ring_heavy
import society_wide


def arguments():
    parser = argparse.ArgumentParser(description='Writes a synthetic society and its marriages.')
    parser.add_argument('n', type=int, metavar='N')
    parser.add_argument('seed', type=int, metavar='SEED')
    parser.add_argument('outdir', metavar='OUTDIR')
    parser.add_argument('--mode', choices=('ring-heavy', 'deep', 'wide', 'line', 'repeated'), default='ring-heavy')
    parser.add_argument('--name', help='files society-NAME.txt and marriages-NAME.txt')
    parser.add_argument('--copies', type=int, default=1, help='copies side by side, renumbered (N is one copy)')
    deep = parser.add_argument_group('deep mode')
    deep.add_argument('--generations', type=int, default=society_deep.GENERATIONS)
    deep.add_argument('--cousins', type=float, default=society_deep.MARRY_COUSIN,
                      help='chance that a man marries a cousin when he has one')
    deep.add_argument('--outsiders', type=float, default=society_deep.MARRY_OUTSIDER,
                      help='chance that a spouse who is not a cousin comes from outside (no parents)')
    deep.add_argument('--remarriages', type=float, default=society_deep.REMARRY,
                      help='chance that a married man marries again')
    wide = parser.add_argument_group('wide mode')
    wide.add_argument('--marriages', type=int, default=0, help='couples listed in the marriages file')
    return parser.parse_args()


def main():
    args = arguments()
    if args.mode == 'ring-heavy':
        people, first_year = society_ring_heavy.build(args.n, args.seed), 1850
    elif args.mode == 'deep':
        people = society_deep.build(args.n, args.seed, args.generations, args.cousins, args.outsiders,
                                    args.remarriages)
        first_year = 2000 - 25 * args.generations
    elif args.mode == 'wide':
        people, first_year = society_wide.build_wide(args.n, args.seed, args.marriages), 1850
    elif args.mode == 'line':
        people, first_year = society_wide.build_line(args.n, args.seed), 1850
    else:
        people, first_year = society_repeated.build(args.n), 1850
    name = args.name or (str(args.n) if args.mode == 'ring-heavy' else '%s-%d' % (args.mode, args.n))
    society.write(people, args.seed, args.outdir, name, args.copies, first_year)


if __name__ == '__main__':
    main()
