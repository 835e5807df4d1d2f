#!/usr/bin/env python3
"""Writes the seed inputs of fuzz/corpus/: number examples from the entry and
format rules, the shipped data files' first lines and turtle strings of the
title picture. Each seed is small; libFuzzer grows its own corpus from them
in a scratch folder. Run from anywhere; it rewrites only the files it names.

Layouts of the binary seeds (little-endian, as the harnesses read them):
  plain_format:   a float (4 bytes), then a double (8 bytes)
  picture_format: a choice byte (bits 0-2: picture 0-6 in use, 7 its own;
                  bit 3: a double; bit 4: a point without decimals), the
                  value's bits (4 or 8 bytes), then for a picture of its own
                  the counts of positions and of decimals (2 bytes each) and
                  one bit per position, set for a comma.
"""
import math
import pathlib
import struct

FUZZ = pathlib.Path(__file__).resolve().parent
DATA = FUZZ.parent / "data"

# The lenient conversion: typed text and its odd corners.
TO_NUMBER = {
    "blank_exponent": b"  -1.5e3 ",
    "double_exponent": b"2D2",
    "inner_blanks": b"1 2 3",
    "hex": b"&H10",
    "hex_minus_one": b"&HFFFF",
    "octal": b"&O17",
    "bare_octal": b"&777",
    "two_points": b"12.5.3",
    "empty": b"",
    "letters": b"abc",
    "leading_number": b"12abc",
    "integer_suffix_too_big": b"40000%",
    "long_suffix": b"123456&",
    "single_suffix": b"  .5E+2!",
    "double_suffix": b"3.14159265358979#",
    "beyond_double": b"1e400",
    "below_double": b"1D-400",
    "lone_sign": b"-",
    "tiny": b"0.00000012",
    "line_break_inside": b"1\r\n2",
}

# Typed lines at a prompt.
ENTRY_LINE = {
    "comma": b"12,5",
    "quoted_comma": b'"12,5"',
    "after_quote": b'"12,5" x',
    "unclosed_quote": b'"12,5',
    "blank_exponent": b"  -1.5e3 ",
    "beyond_real": b"1e39",
    "beyond_double": b"1e400 x",
    "empty": b"",
    "blanks": b"   ",
    "trailing_text": b"12 volts",
    "integer_suffix_too_big": b"40000%",
}

# The plain number format's examples, each as a float and as a double.
PLAIN = {
    "zero": 0.0,
    "thousand": 1000.0,
    "minus_two_and_a_half": -2.5,
    "pi_five_places": 3.14159,
    "tenth": 0.1,
    "third": 1 / 3,
    "seven_digits": 1234567.0,
    "eight_digits": 12345678.0,
    "ten_million": 10000000.0,
    "light_km_s": 299792.458,
    "thousandth": 0.001,
    "ten_millionth": 0.0000001,
    "small_exponent": 0.00000012,
    "small_fixed": 0.0001234,
    "small_five_digits": 0.00012345,
    "small_negative": -0.000015,
    "below_two_to_24": 16777215.0,
    "largest_float": 3.4028234663852886e38,
    "smallest_float": 1.401298464324817e-45,
    "negative_zero": -0.0,
    "infinity": math.inf,
    "not_a_number": math.nan,
}
PLAIN_DOUBLE_ONLY = {
    "largest_double": 1.7976931348623157e308,
    "smallest_double": 5e-324,
    # Exactly half a unit of the 16th digit: 373854818.0585938 is 5E-08 away.
    "exact_half_of_16th_digit": 373854818.05859375,
    # The nearest double to 1E+23 lies below it and prints in the decade below.
    "below_a_power_of_ten": 1e23,
}

PICTURES = ["#,###.########", "###,###.####", "###,###,###.###", "###,###,###,###",
            "#######,###.##", "####.########", "#,###,###,###.###"]
# The picture format's examples: picture, value (stored as a float).
PICTURE_EXAMPLES = {
    "zero": (0, 0.0),
    "four_digits": (0, 1234.5678),
    "grows": (0, 123456.789),
    "exponential": (0, 1000000000.0),
    "minus_one": (1, -1.0),
    "fits": (1, 123456.789),
    "pi_three_decimals": (2, 3.14159),
    "half_rounds_up": (3, 0.5),
    "negative_grouped": (3, -1234.5678),
    "rounds_to_hundredth": (4, 0.006),
    "negative_grows": (5, -1234.5678),
    "billion": (6, 1000000000.0),
    "negative_rounds_to_zero": (4, -0.001),
}


def own_picture(value, positions, decimals, comma_bits=b"", double=True, point_alone=False):
    choice = 7 | (8 if double else 0) | (16 if point_alone else 0)
    bits = struct.pack("<d" if double else "<f", value)
    return bytes([choice]) + bits + struct.pack("<HH", positions, decimals) + comma_bits


PICTURE_OWN = {
    "own_decimals_only": own_picture(0.5, 0, 2),
    "own_one_position_huge": own_picture(1.7976931348623157e308, 1, 0),
    "own_point_alone": own_picture(123.5, 3, 0, point_alone=True),
    "own_commas_everywhere": own_picture(-987654321.123, 12, 3, b"\xff\x0f"),
    "own_smallest_double": own_picture(5e-324, 2, 340),
    "own_float_grouped": own_picture(16777215.0, 7, 1, b"\x08", double=False),
    "own_sign_alone": own_picture(-0.001, 1, 0),
    "own_sign_alone_point": own_picture(-0.001, 1, 0, point_alone=True),
}

# The title picture's turtle strings, with a colour where the variant sets one.
TURTLE = {
    "feet": b"C15 BD6 D5 G5 D5 R15 U5 H5 U5",
    "letter_s": b"BM136,37 C13 G14 F14 G14 R4 E14 H14 E14 L4",
    "letter_a": b"BM240,37 C14 G28 R4 E12 R25 F12 R4 H28 BD4 G10 R20 H10",
    "lead": b"BM340, 167 TA-0 C10 G6 D2 F6 R195 U24 L10",
    "wheel_turn": b"TA-72 BM507,157 BL10 BU2 C15 L2 G1 D1 F1 R3 E1 U1 H1 L2",
    "wheel_spokes": b"TA-144 BU10 U5 BM507,157 BD10 D5",
    "spark": b"TA-36 BM 390,30 BG12 C9 D4 G7 D2 G10 D4 F6 L7 G14",
    "no_turn_prefixes": b"NR10 D5 BM+5,-3 M-5,3",
    "unknown_letter": b"S4 R10",
    "beyond_16_bits": b"BM32767,0 R1",
}


def data_heads():
    """The first three records of each shipped data file, as they stand."""
    seeds = {}
    for path in sorted(DATA.iterdir()):
        if path.suffix in (".LIB", ".chr"):
            lines = path.read_bytes().split(b"\r\n")
            seeds["head_" + path.name.replace(".", "_")] = b"\r\n".join(lines[:3]) + b"\r\n"
    return seeds


DATA_FILE_OWN = {
    "quoted_text": b'"4/0, heavy",460.0,211600,0.04901,640.5\r\n',
    "lone_cr_and_lf": b"9,15\r0,1\n,2,4",
    "end_of_text_mark": b"1,2,3\x1a4,5,6\r\n",
    "cut_short": b"0000,460.0,2116",
    "blanks_end_numbers": b"H, 1 2 ,13.59843,0,0,0,0,0\r\n",
    "atomic_number_too_big": b"X,40000,1,2,3,4,5,6\r\n",
    "empty_line_at_end": b"1,2,3\r\n\r\n",
}


# Terminal input: the first byte cuts it into reads (low 6 bits + 1 bytes
# each; bit 6: a pause after each read).
WHOLE, BYTE_BY_BYTE, PAUSED = b"\x3f", b"\x00", b"\x40"
KEY_DECODER = {
    "cursor_and_function_keys": WHOLE + b"\x1b[A\x1b[1;5C\x1bOP\x1b[15~\x1b[[A",
    "split_sequences": BYTE_BY_BYTE + b"\x1b[3~\x1bOM\xc2\xb5\x1b[200~hi\x1b[201~",
    "lone_escape_and_alt_bracket": PAUSED + b"\x1b",
    "alt_bracket_then_digits": b"\x41" + b"\x1b[123\r",
    "endless_parameters": WHOLE + b"\x1b[" + b"1" * 200,
    "mouse_reports": WHOLE + b"\x1b[M !!x\x1b[<0;12;5Mx\x1b[32;12;5My",
    "invalid_utf8": BYTE_BY_BYTE + b"\xff\xc3(\xed\xa0\x80\xe2\x89",
}


def write(name, seeds):
    folder = FUZZ / "corpus" / name
    folder.mkdir(parents=True, exist_ok=True)
    for file, content in seeds.items():
        (folder / file).write_bytes(content)


def main():
    write("to_number", TO_NUMBER)
    write("entry_line", ENTRY_LINE)
    plain = {k: struct.pack("<fd", v, v) for k, v in PLAIN.items()}
    plain.update({k: struct.pack("<fd", 0.0, v) for k, v in PLAIN_DOUBLE_ONLY.items()})
    write("plain_format", plain)
    picture = {}
    for k, (which, v) in PICTURE_EXAMPLES.items():
        picture[k] = bytes([which]) + struct.pack("<f", v)
    for k in ("grows", "exponential", "negative_rounds_to_zero"):
        which, v = PICTURE_EXAMPLES[k]
        picture[k + "_double"] = bytes([which | 8]) + struct.pack("<d", v)
    picture.update(PICTURE_OWN)
    write("picture_format", picture)
    data_file = data_heads()
    data_file.update(DATA_FILE_OWN)
    write("data_file_reader", data_file)
    write("turtle", TURTLE)
    write("key_decoder", KEY_DECODER)


if __name__ == "__main__":
    main()
