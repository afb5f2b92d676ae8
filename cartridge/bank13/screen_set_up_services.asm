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

; With w_progress_mode 0 or bit 4 set, the first 5 of D20D-D215 changes
; places with D20F.
  org $4B2B
centre_grid_five:
  ld a, (w_progress_mode)
  and a
  jr z, .centre
  bit 4, a
  ret z
.centre:
  ld a, (w_reveal_order + 2)
  cp 5
  ret z
  ld hl, w_reveal_order
.find:
  ld a, (hl+)
  cp 5
  jr nz, .find
  dec hl
  ld a, (w_reveal_order + 2)
  ld (hl), a
  ld a, 5
  ld (w_reveal_order + 2), a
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

; PLACEHOLDER of the random permutation, which a later issue replaces: 1..N
; (N = w_reveal_index) in order in the nine bytes at HL, the rest 0. Tests
; that depend on it: the program runs through a dealt round.
  org $4B80
build_permutation:
  push hl
  ld b, 9
  xor a
.clear:
  ld (hl+), a
  dec b
  jr nz, .clear
  pop hl
  ld a, (w_reveal_index)
  ld b, a
  ld c, 1
.place:
  ld (hl), c
  inc hl
  inc c
  dec b
  jr nz, .place
  ret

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
