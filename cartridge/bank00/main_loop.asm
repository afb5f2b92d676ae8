; The main loop: one pass per frame, for as long as the program runs.

  org $0355
main_loop:
  call read_joypad
  ld a, (w_soft_reset_lock)
  and a
  jr nz, .run_state
  ld a, (w_joy_held)
  and PAD_A | PAD_B | PAD_SELECT | PAD_START
  cp PAD_A | PAD_B | PAD_SELECT | PAD_START
  jr nz, .run_state
  call stop_all_sound
  jp soft_reset
.run_state:
  call $4000                  ; the game-state dispatcher of bank 01
  ld a, (w_pause_state)
  and a
  jr nz, .halt
  ld a, (w_anim_tiles_hold)
  and a
  jr nz, .tick
; Animated tiles start only high enough in the frame to end before VBlank: the
; line is read first, then compared with the level kind's limit.
  ldh a, (rLY)
  ld c, a
  ld b, $80
  ld a, (w_level_kind)
  cp 2
  jr nz, .line_limit
  ld b, $76
.line_limit:
  ld a, c
  cp b
  jr nc, .tick
  ld a, (w_anim_tiles_delay)
  and a
  jr z, .tick
  ld b, a
  ld hl, w_anim_tiles_counter
  inc (hl)
  ld a, (hl)
  cp b
  jr c, .tick
  ld (hl), 0
  ld hl, w_anim_tiles_frame
  ld a, (hl)
  inc a
  and 3
  ld (hl), a
  rrca
  rrca                        ; 0x40 * frame
  ld e, a
  ld d, high(w_anim_tiles)
  ld hl, $9000
  ld b, 16
; Four bytes in each of 16 HBlank periods, while VRAM is free.
.next_line:
  ldh a, (rSTAT)
  and 3
  jr z, .next_line
.wait_hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .wait_hblank
  ld c, 4
.copy_bytes:
  ld a, (de)
  inc e
  ld (hl), a
  inc l
  dec c
  jr nz, .copy_bytes
  dec b
  jr nz, .next_line
.tick:
  ld hl, h_frame_tick
  inc (hl)
  jr .halt

  org $03E1
.halt:
  halt
  nop
; Another interrupt may end the HALT: only the VBlank handler's flag ends the pass.
.wait_vblank:
  ld a, (w_vblank_done)
  and a
  jr z, .wait_vblank
  ld hl, w_frame_counter
  inc (hl)
  xor a
  ld (w_vblank_done), a
  call sound_frame
  jp main_loop
