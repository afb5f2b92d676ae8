; Services of the counter screens' set-up and rounds: a digit picture drawn,
; the grid's 5 moved to the middle, the demonstration's variant chosen, a
; patch list applied, permutations and a repeating sound request.

DIGIT_PICTURE_SIZE equ 36                  ; six rows of six tiles

; Digit picture A at map rows 3-8, columns 3-8, straight into VRAM.
  org $4B06
draw_digit_picture:
  ld hl, digit_pictures
  ld de, DIGIT_PICTURE_SIZE
  and a
  jr z, .found
.next:
  add hl, de
  dec a
  jr nz, .next
.found:
  ld de, $9863
  ld c, 6
.row:
  ld b, 6
.tile:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .tile
  ld a, e
  add a, 32 - 6
  ld e, a
  jr nc, .same_page
  inc d
.same_page:
  dec c
  jr nz, .row
  ret

; With w_progress_mode 0 or bit 4 set, the first 5 of the nine order bytes
; changes places with the third; an order without a 5 is corrupt and resets.
  org $4B2B
centre_grid_five:
  ld a, (w_progress_mode)
  and a
  jr z, .centre
  bit 4, a
  ret z
.centre:
  ld hl, w_cnt_order + 2
  ld a, (hl)
  cp 5
  ret z
  ld c, a
  dec hl
  dec hl
  ld b, 9
.find:
  ld a, (hl+)
  cp 5
  jr z, .swap
  dec b
  jr nz, .find
  jr no_five_in_order
.swap:
  dec hl
  ld (hl), c
  ld (w_cnt_order + 2), a
  ret

; The demonstration variant when it is pending, the level's second bit clear
; and w_bcd_counter6 at 50 or more.
  org $4B50
choose_grid_demo:
  ld a, (w_demo_pending)
  and a
  ret z
  call test_level_bit2
  and a
  ret nz
  ld a, (w_bcd_counter6)
  ld b, a
  ld a, (w_bcd_counter6 + 1)
  or b
  jr nz, .lend
  ld a, (w_bcd_counter6 + 2)
  cp $50
  ret c
.lend:
  ld a, 1
  ld (w_screen_alt_tiles), a
  ret

  org $4B70
no_five_in_order:
  jp soft_reset

; The patch list at HL: address high, low, value; the first record always,
; then on until a record is followed by 80.
  org $4B74
apply_patch_list:
  ld a, (hl+)
  ld d, a
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld (de), a
  ld a, (hl)
  cp $80
  jr nz, apply_patch_list
  ret

; A random permutation of 1..N (N = w_cnt_count) in the first N of the nine
; bytes at HL, the rest 0: the values of a fresh pool are placed in turn,
; each one already placed skipped; a pool of 48 that leaves the permutation
; unfinished is replaced by a new one.
RANDOM_POOL_SIZE equ 48

  org $4B80
build_permutation:
  push hl
  call fill_pool_of_count
  pop hl
  push hl
  ld b, 9
  xor a
.clear:
  ld (hl+), a
  dec b
  jr nz, .clear
  ld (w_cnt_scratch), a
  ld (w_cnt_scratch2), a
  ld de, w_cnt_random_pool
.value:
  pop hl
  push hl
  ld a, (w_cnt_count)
  ld b, a
  ld a, (de)
.search:
  cp (hl)
  jr z, .tried
  inc hl
  dec b
  jr nz, .search
  pop hl
  push hl
  ld b, a
.free:
  ld a, (hl+)
  and a
  jr nz, .free
  dec hl
  ld (hl), b
  ld hl, w_cnt_scratch2
  inc (hl)
  ld a, (w_cnt_count)
  cp (hl)
  jr z, .done
.tried:
  inc de
  ld hl, w_cnt_scratch
  inc (hl)
  ld a, (hl)
  cp RANDOM_POOL_SIZE
  jr nz, .value
  pop hl
  jr build_permutation
.done:
  pop hl
  ret

; The pool's 48 values 1..A (or 1..w_cnt_count), each ((DIV - 1) mod A) + 1
; of a fresh DIV reading, a DIV of 0 counting as 256.
  org $4BCB
fill_pool_of_count:
  ld a, (w_cnt_count)
fill_random_pool:
  ld c, a
  ld hl, w_cnt_random_pool
  ld b, RANDOM_POOL_SIZE
.reading:
  ldh a, (rDIV)
  ld d, a
  ld a, $FF
.count:
  inc a
  cp c
  jr nz, .counted
  xor a
.counted:
  dec d
  jr nz, .count
  inc a
  ld (hl+), a
  dec b
  ret z
  jr .reading

; 1, 2 ... 8 in the eight bytes at HL.
  org $4BE7
number_eight_bytes:
  xor a
.next:
  inc a
  ld (hl+), a
  cp 8
  jr nz, .next
  ret

; Sound request DE (D, then E) every B calls, counted down in the byte at HL;
; a countdown of 0 requests at once.
  org $4BEF
repeat_sound_request:
  dec b
  ld a, (hl)
  and a
  jr z, .request
  dec (hl)
  ld a, (hl)
  cp b
  ret c
.request:
  ld (hl), b
  ld a, d
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ret
