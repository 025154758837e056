"""Reads an X window dump (xwd, 24/32-bit TrueColor) and writes it as PNG."""
import struct
import zlib


class Image:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # list of bytes objects, 3 bytes (r, g, b) per pixel

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def crop(self, x, y, w, h):
        return Image(w, h, [row[3 * x:3 * (x + w)] for row in self.rows[y:y + h]])


def read_xwd(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = struct.unpack('>25I', data[:100])
    header_size, _, _, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError('only 24- and 32-bit dumps are read, not %d' % bits_per_pixel)
    size = bits_per_pixel // 8
    start = header_size + 12 * ncolors
    endian = 'little' if byte_order == 0 else 'big'

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + size * width]
        row = bytearray(3 * width)
        for x in range(width):
            v = int.from_bytes(line[size * x:size * x + size], endian)
            row[3 * x] = (v >> shifts[0]) & 0xff
            row[3 * x + 1] = (v >> shifts[1]) & 0xff
            row[3 * x + 2] = (v >> shifts[2]) & 0xff
        rows.append(bytes(row))
    return Image(width, height, rows)


def write_png(image, path):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    raw = b''.join(b'\x00' + row for row in image.rows)
    header = struct.pack('>IIBBBBB', image.width, image.height, 8, 2, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                chunk(b'IEND', b''))
