; The animation timers of game state 16's sprite records: each counts its
; calls in a byte of its own and flips bit 0 of the record's frame at its
; period; the menu cursor alternates two fixed frames, the visitor moves its
; frame up and down by one.

CURSOR_FRAME_LOW equ 6
CURSOR_FRAME_HIGH equ 7

; One call of a period timer: COUNTER + 1, compared with PERIOD; the flip
; follows in flip_at_period.
count_to_period macro counter, period
  ld a, (counter)
  inc a
  ld (counter), a
  cp period
  endm

; Below the period (carry) nothing; else COUNTER = 0 and bit 0 of FRAME
; flipped.
flip_at_period macro counter, frame
  ret c
  xor a
  ld (counter), a
  ld a, (frame)
  xor 1
  ld (frame), a
  ret
  endm

MENU_RECORD_0 equ w_scene_sprites
MENU_RECORD_1 equ w_scene_sprites + 8
MENU_RECORD_2 equ w_scene_sprites + 16
MENU_RECORD_3 equ w_scene_sprites + 24
MENU_RECORD_4 equ w_scene_sprites + 32
MENU_RECORD_FRAME equ 4
MENU_RECORD_COUNTER equ 7

  org $5C49
animate_tally_record_1:
  count_to_period MENU_RECORD_0 + MENU_RECORD_COUNTER, 7
  jr animate_menu_record_1.flip
  org $5C55
animate_menu_record_1:
  count_to_period MENU_RECORD_0 + MENU_RECORD_COUNTER, 15
.flip:
  flip_at_period MENU_RECORD_0 + MENU_RECORD_COUNTER, MENU_RECORD_0 + MENU_RECORD_FRAME

  org $5C6C
animate_tally_record_2:
  count_to_period MENU_RECORD_1 + MENU_RECORD_COUNTER, 7
  jr animate_menu_record_2.flip
  org $5C78
animate_menu_record_2:
  count_to_period MENU_RECORD_1 + MENU_RECORD_COUNTER, 15
.flip:
  flip_at_period MENU_RECORD_1 + MENU_RECORD_COUNTER, MENU_RECORD_1 + MENU_RECORD_FRAME

animate_tally_record_3:
  count_to_period MENU_RECORD_2 + MENU_RECORD_COUNTER, 11
  flip_at_period MENU_RECORD_2 + MENU_RECORD_COUNTER, MENU_RECORD_2 + MENU_RECORD_FRAME

; The cursor: the high frame from the 2nd call, the low one at the 6th, in
; a cycle of six calls.
animate_menu_cursor:
  ld a, (MENU_RECORD_3 + MENU_RECORD_COUNTER)
  inc a
  ld (MENU_RECORD_3 + MENU_RECORD_COUNTER), a
  cp 2
  jr nz, .later
  ld a, CURSOR_FRAME_HIGH
  ld (MENU_RECORD_3 + MENU_RECORD_FRAME), a
  ret
.later:
  cp 6
  ret c
  xor a
  ld (MENU_RECORD_3 + MENU_RECORD_COUNTER), a
  ld a, CURSOR_FRAME_LOW
  ld (MENU_RECORD_3 + MENU_RECORD_FRAME), a
  ret

; The play screen's timers (the frame and idle-count names of turns.asm and
; visitor_walks.asm).
ARC_SPRITE_A_FRAME equ w_s16_arc_sprite_a + 2
ARC_SPRITE_B_FRAME equ w_s16_arc_sprite_b + 2
VISITOR_COUNTER equ w_s16_visitor_anim

  org $5DF8
blink_performer_part_3:
  ld hl, PERFORMER_PART_3_FRAME
  call toggle_every_16_frames
  ret

idle_arc_sprite_a:
  count_to_period ARC_A_IDLE, 13
  flip_at_period ARC_A_IDLE, ARC_SPRITE_A_FRAME

idle_arc_sprite_b:
  count_to_period ARC_B_IDLE, 16
  flip_at_period ARC_B_IDLE, ARC_SPRITE_B_FRAME

; The visitor: its frame one up at the 8th call, one down at the 16th.
animate_visitor:
  ld a, (VISITOR_COUNTER)
  inc a
  ld (VISITOR_COUNTER), a
  cp 8
  jr nz, .later
  ld hl, VISITOR_FRAME
  inc (hl)
  ret
.later:
  cp 16
  ret c
  xor a
  ld (VISITOR_COUNTER), a
  ld hl, VISITOR_FRAME
  dec (hl)
  ret
