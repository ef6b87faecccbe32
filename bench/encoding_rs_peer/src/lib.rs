// Each job of make bench-peers as encoding_rs does it, into a buffer the caller sized by a
// bound; each returns the bytes or units it wrote.

use encoding_rs::{BIG5, GBK};
use std::slice;

unsafe fn io<'a, T, U>(input: *const T, n: usize, out: *mut U, cap: usize) -> (&'a [T], &'a mut [U]) {
    (slice::from_raw_parts(input, n), slice::from_raw_parts_mut(out, cap))
}

#[no_mangle]
pub unsafe extern "C" fn quillet_peer_gbk_to_utf8(input: *const u8, n: usize, out: *mut u8, cap: usize) -> usize {
    let (src, dst) = io(input, n, out, cap);
    let mut decoder = GBK.new_decoder_without_bom_handling();
    let (_, _, written, _) = decoder.decode_to_utf8(src, dst, true);
    written
}

#[no_mangle]
pub unsafe extern "C" fn quillet_peer_gbk_to_utf16(input: *const u8, n: usize, out: *mut u16, cap: usize) -> usize {
    let (src, dst) = io(input, n, out, cap);
    let mut decoder = GBK.new_decoder_without_bom_handling();
    let (_, _, written, _) = decoder.decode_to_utf16(src, dst, true);
    written
}

// The input is valid UTF-8 (the caller's prose), as encoding_rs's encoder requires of a &str.
#[no_mangle]
pub unsafe extern "C" fn quillet_peer_utf8_to_gbk(input: *const u8, n: usize, out: *mut u8, cap: usize) -> usize {
    let (src, dst) = io(input, n, out, cap);
    let mut encoder = GBK.new_encoder();
    let (_, _, written, _) = encoder.encode_from_utf8(std::str::from_utf8_unchecked(src), dst, true);
    written
}

// Through UTF-16 in a buffer of the caller's (units at least n).
#[no_mangle]
pub unsafe extern "C" fn quillet_peer_big5_to_gbk(input: *const u8, n: usize, wide: *mut u16, out: *mut u8, cap: usize) -> usize {
    let (src, units) = io(input, n, wide, n + 1);
    let dst = slice::from_raw_parts_mut(out, cap);
    let mut decoder = BIG5.new_decoder_without_bom_handling();
    let (_, _, count, _) = decoder.decode_to_utf16(src, units, true);
    let mut encoder = GBK.new_encoder();
    let (_, _, written, _) = encoder.encode_from_utf16(&units[..count], dst, true);
    written
}

#[no_mangle]
pub unsafe extern "C" fn quillet_peer_utf16_to_utf8(input: *const u16, n: usize, out: *mut u8, cap: usize) -> usize {
    let (src, dst) = io(input, n, out, cap);
    encoding_rs::mem::convert_utf16_to_utf8(src, dst)
}
