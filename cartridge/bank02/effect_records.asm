; The level's effect records: four 8-byte records at w_effect_records (type,
; started, Y high, Y low, X high, X low, frame, sub-counter), none crossing a
; page. A spawn fills the record at w_effect_next in turn; the update, once a
; frame, runs the handler of every active record's type, which animates the
; effect, draws it relative to the camera and frees its record at the end.

EFFECT_TYPE_FALL_RIGHT equ 6  ; the falling effect that also drifts right

; A handler's opening, entered with BC = the record: HL = the record, BC =
; record + 1, and on to RUNNING once the first update has started it.
test_effect_started macro running
  ld h, b
  ld l, c
  inc c
  ld a, (bc)
  and a
  jr nz, running
  endm

; The record's start, entered with BC = record + 1: started 1, frame and
; sub-counter 0; leaves BC = record + 6 and A = 0.
start_effect_record macro
  ld a, 1
  ld (bc), a
  ld a, c
  add 5
  ld c, a
  xor a
  ld (bc), a
  inc c
  ld (bc), a
  dec c
  endm

; A running record's count, entered with BC = record + 1: the sub-counter one
; up; below UPDATES it jumps to KEPT with the frame kept, else it restarts and
; the frame goes one up (A = the new frame). Leaves BC = record + 6.
step_effect_frame macro updates, kept
  ld a, c
  add 6
  ld c, a
  ld a, (bc)
  inc a
  ld (bc), a
  dec c
  cp updates
  jr c, kept
  inc c
  xor a
  ld (bc), a
  dec c
  ld a, (bc)
  inc a
  ld (bc), a
  endm

; Frees the record at HL and returns.
free_effect_record macro
  xor a
  ld (hl), a
  ld hl, w_effect_count
  dec (hl)
  ret
  endm

; A draw routine after its attribute XOR in A, entered with BC = record + 6:
; the frame and the low bytes of X and Y, drawn relative to the camera with
; the frame table FRAMES.
draw_effect_with macro frames
  ld (w_draw_attr), a
  ld a, (bc)
  ld (w_draw_frame), a
  dec c
  ld a, (bc)
  ld (w_draw_x), a
  dec c
  dec c
  ld a, (bc)
  ld (w_draw_y), a
  ld hl, frames
  jp draw_camera_sprite
  endm

; Spawn at the level-map block HL of cartridge-RAM bank w_query_sram_bank:
; its position in h_query_y/h_query_x, then the spawn. B = the type.
  org $40D2
spawn_effect_at_block:
  call $1391

; Spawn of type B at h_query_y/h_query_x. A record still active is taken over
; and stays counted.
spawn_effect_record:
  ld hl, w_effect_next
  ld a, (hl)
  ld c, a
  inc a
  and 3
  ld (hl), a
  ld a, c
  add a
  add a
  add a
  add low(w_effect_records)
  ld l, a
  ld h, high(w_effect_records)
  ld a, (hl)
  and a
  jr nz, .fill
  ld a, (w_effect_count)
  inc a
  ld (w_effect_count), a
.fill:
  ld (hl), b
  inc l
  ld (hl), 0                  ; started on the first update
  inc l
  ldh a, (h_query_y)
  ld (hl), a
  inc l
  ldh a, (h_query_y + 1)
  ld (hl), a
  inc l
  ldh a, (h_query_x)
  ld (hl), a
  inc l
  ldh a, (h_query_x + 1)
  ld (hl), a
  ret

; The update: every active record in turn, unless no record is counted.
update_effect_records:
  ld a, (w_effect_count)
  and a
  ret z
  ld hl, w_effect_records
  ld a, (hl)
  and a
  jr z, .second
  call run_effect_record
.second:
  ld hl, w_effect_records + 8
  ld a, (hl)
  and a
  jr z, .third
  call run_effect_record
.third:
  ld hl, w_effect_records + 16
  ld a, (hl)
  and a
  jr z, .fourth
  call run_effect_record
.fourth:
  ld hl, w_effect_records + 24
  ld a, (hl)
  and a
  jr z, .done
  call run_effect_record
.done:
  ret

; The handler of the record at HL by its type, entered with BC = the record.
run_effect_record:
  ld b, h
  ld c, l
  ld a, (hl)
  rst $28
  dw effect_none, effect_burst, effect_puff, effect_splash, effect_fall, effect_fall, effect_fall
  dw effect_none, effect_none, effect_none, effect_none
effect_none:
  ret

; The handlers keep the record in HL, step through it with BC and draw on the
; first update and every update that keeps the record.

; Type 1: frames 0-3, three updates each; sound effect 6 on the first update.
effect_burst:
  test_effect_started .running
  start_effect_record
  ldh (h_sfx_request), a
  ld a, 6
  ldh (h_sfx_request + 1), a
.draw:
  call draw_effect_burst
  ret
.running:
  step_effect_frame 3, .draw
  cp 4
  jr nz, .draw
  free_effect_record

; Type 2: frames 0-4, two updates each.
  org $4191
effect_puff:
  test_effect_started .running
  start_effect_record
.draw:
  call draw_effect_puff
  ret
.running:
  step_effect_frame 2, .draw
  cp 5
  jr c, .draw
  free_effect_record

; Type 3: frame 1 from the first update, then the next frame at every update
; on which h_frame_tick & 7 is 0; the sub-counter is not used.
  org $41CB
effect_splash:
  test_effect_started .running
  ld a, 1
  ld (bc), a
  ld a, c
  add 5
  ld c, a
  ld a, 1
  ld (bc), a                  ; frame 1
.draw:
  call draw_effect_splash
  ret
.running:
  ld a, c
  add 5
  ld c, a
  ldh a, (h_frame_tick)
  and 7
  jr nz, .draw
  ld a, (bc)
  inc a
  ld (bc), a
  cp 5
  jr nz, .draw
  free_effect_record

; Types 4-6: frame 0 of bank 26's table, falling 4 pixels an update (type 6
; also moving right 2 pixels), 16 updates.
  org $41FD
effect_fall:
  ld a, (bc)
  ld (w_effect_type), a
  test_effect_started .running
  start_effect_record
.draw:
  call draw_record_sprite_26
  ret
.running:
  inc c
  inc c
  ld a, (bc)
  add 4
  ld (bc), a
  dec c
  ld a, (bc)
  adc 0
  ld (bc), a                  ; Y += 4
  ld a, (w_effect_type)
  cp EFFECT_TYPE_FALL_RIGHT
  jr nz, .count
  inc c
  inc c
  inc c
  ld a, (bc)
  add 2
  ld (bc), a
  dec c
  ld a, (bc)
  adc 0
  ld (bc), a                  ; X += 2
  dec c
  dec c
.count:
  ld a, c
  add 5
  ld c, a
  ld a, (bc)
  inc a
  ld (bc), a
  dec c
  cp 16
  jr nz, .draw
  free_effect_record

; The draw routines of types 1-3, BC = record + 6.
  org $4269
draw_effect_burst:
  ld a, 3
  draw_effect_with burst_frames
draw_effect_puff:
  ld a, 3
  draw_effect_with puff_frames
draw_effect_splash:
  xor a
  draw_effect_with splash_frames
