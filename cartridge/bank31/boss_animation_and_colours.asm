; What the boss's routines share at the end of its code: its colours on the
; colour model (damaged once fewer than 4 hits remain, and defeated), written
; in one HBlank into OBJ palette 5 (colours 2 and 3) and BG palette 5; its
; frame-pair step; the entrance and waiting tables.

; The colours: OBJ palette 5's colours 2 and 3, then BG palette 5's four.
boss_colours macro obj_2, obj_3, bg_0, bg_1, bg_2, bg_3
  call wait_hblank
  ld hl, rOCPS
  ld (hl), $80 | 5 << 3 | 2 << 1
  inc l
  ld (hl), low(obj_2)
  ld (hl), high(obj_2)
  ld (hl), low(obj_3)
  ld (hl), high(obj_3)
  ld l, low(rBCPS)
  ld (hl), $80 | 5 << 3
  inc l
  ld (hl), low(bg_0)
  ld (hl), high(bg_0)
  ld (hl), low(bg_1)
  ld (hl), high(bg_1)
  ld (hl), low(bg_2)
  ld (hl), high(bg_2)
  ld (hl), low(bg_3)
  ld (hl), high(bg_3)
  ret
  endm

BOSS_DAMAGED_BELOW equ 4

  org $4CA3
boss_damaged_colours:
  ldh a, (h_obj_counter_flags)
  and BOSS_HITS
  cp BOSS_DAMAGED_BELOW
  ret nc
  boss_colours $01FF, $001F, $01FF, $7FFF, $001F, $0000

  org $4CDB
boss_defeat_colours:
  boss_colours $0968, $0277, $0968, $7FFF, $0277, $0000

; The frame-pair step of the table at DE, B bytes long: its pairs (frame,
; frames) from the last back, each frame + 0x20 while the boss faces right;
; the step that shows the first pair reloads the index with B.
  org $4D0C
step_boss_animation:
  next_frame_pair
  jr nz, .pair
  ld (hl), b
.pair:
  ld b, 0
  ld h, d
  ld l, e
  add hl, bc
  ld a, (hl-)
  ldh (h_obj_timer), a
  ld b, (hl)
  boss_frame_in_b_by_facing
  ldh (h_obj_frame), a
  ret

; The entrance: frame 3, then 4 and 5 in turn, then 5 for 21 frames (96).
  org $4D2D
boss_entrance_frames:
  db 5, 21, 4, 9, 5, 9, 4, 9, 5, 9, 4, 9, 5, 9, 4, 9, 3, 12
boss_entrance_frames_end:
; The waiting loop of 136 frames, its frames facing right.
boss_waiting_frames:
  db $21, 16, $20, 16, $22, 16, $20, 16, $21, 16, $24, 8, $37, 48
