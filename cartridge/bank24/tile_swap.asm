; State 0x98: the player's 64 tiles at 8000 are swapped for the other set over
; eight frames. The VBlank handler at C800 jumps to the tile-copy routine at
; D600 instead of its own work, one pass a frame (0x90 bytes, 0x94 once D7B6
; is patched); the handler only moves the routine's pointers on. The eighth
; frame restores the VBlank handler and the routine, frees the objects and the
; pause key and jumps through w_player_next_routine, whose routine sets the
; next state and returns for the handler. Every write the VBlank reads is made
; with interrupts off.

TILE_COPY_SOURCE_LOW equ w_tile_copy_routine + 1
TILE_COPY_SOURCE_HIGH equ w_tile_copy_routine + 2
TILE_COPY_DEST_LOW equ w_tile_copy_routine + 4
TILE_COPY_DEST_HIGH equ w_tile_copy_routine + 5
TILE_COPY_END_JUMP equ $D7B6
VBLANK_HANDLER_PATCH equ w_vblank_handler + 4
VBLANK_HANDLER_BYTES equ $2873   ; the handler's own LD A,(w_pause_state)

; Frames 3, 5 and 7: the pointers' low bytes LOW_BYTE, and the high bytes one
; page on, where the pass before crossed a page.
next_pass_on_next_page macro low_byte
  di
  ld hl, TILE_COPY_SOURCE_LOW
  ld a, low_byte
  ld (hl+), a
  inc (hl)
  inc hl
  inc hl
  ld (hl+), a
  inc (hl)
  ei
  ret
  endm

  org $49A7
tile_swap_state:
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  dec a
  jp z, .frame_1
  dec a
  jp z, .frame_2
  dec a
  jp z, .frame_3
  dec a
  jr z, .frame_4
  dec a
  jr z, .frame_5
  dec a
  jr z, .frame_6
  dec a
  jr z, .frame_7
; Frame 8 and any later one.
  di
  ld hl, VBLANK_HANDLER_BYTES
  ld de, VBLANK_HANDLER_PATCH
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl)
  ld (de), a
  ei
  di
  ld a, $18                       ; JR over the four extra copy steps
  ld (TILE_COPY_END_JUMP), a
  ld a, $09
  ld (TILE_COPY_END_JUMP + 1), a
  ei
  di
; The next swap copies the set that is not shown once this one is done.
  ld a, 0
  ld (TILE_COPY_SOURCE_LOW), a
  ld a, (w_alt_tileset_active)
  and a
  ld a, high(w_alt_tileset)
  jr z, .source_chosen
  ld a, high(w_saved_tiles)
.source_chosen:
  ld (TILE_COPY_SOURCE_HIGH), a
  ld a, 0
  ld (TILE_COPY_DEST_LOW), a
  ld a, $80
  ld (TILE_COPY_DEST_HIGH), a
  ei
  ld a, 0
  ld (w_object_halt), a
  ld (w_pause_lock), a
  ld hl, w_player_next_routine
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  jp hl

; Frames 2-7 set only the pointers' low bytes and step their high bytes.
.frame_7:
  next_pass_on_next_page $6C

; From now on a pass copies 0x94 bytes.
.frame_4:
  di
  ld a, $2A                       ; LD A,(HL+): one more copy step
  ld (TILE_COPY_END_JUMP), a
  ld a, $12                       ; LD (DE),A
  ld (TILE_COPY_END_JUMP + 1), a
  ld a, $B0
  ld (TILE_COPY_SOURCE_LOW), a
  ld (TILE_COPY_DEST_LOW), a
  ei
  ret

.frame_5:
  next_pass_on_next_page $44

.frame_6:
  di
  ld hl, TILE_COPY_SOURCE_LOW
  ld a, $D8
  ld (hl), a
  ei
  di
  ld a, (TILE_COPY_SOURCE_LOW)
  ld hl, TILE_COPY_DEST_LOW
  ld (hl), a
  ei
  ret

.frame_3:
  next_pass_on_next_page $20

; The VBlank handler jumps to the tile-copy routine from now on.
.frame_1:
  di
  ld hl, VBLANK_HANDLER_PATCH
  ld a, $C3                       ; JP w_tile_copy_routine
  ld (hl+), a
  ld a, low(w_tile_copy_routine)
  ld (hl+), a
  ld a, high(w_tile_copy_routine)
  ld (hl), a
  ei
  ret

.frame_2:
  di
  ld hl, TILE_COPY_SOURCE_LOW
  ld a, $90
  ld (hl), a
  ld l, low(TILE_COPY_DEST_LOW)
  ld (hl), a
  ei
  ret
