; The new game's first scene before its actors start: the picture's two
; palette changes, then the scene's sound and the split scroll, in which the
; band above line $68 scrolls left by 1 pixel and the band below it by 2 every
; 3 frames, until the upper band has moved 96 pixels. The waits compare the
; frame count for equality, so a count already past its value waits through
; the byte's wrap.

FIRST_SCENE_SPLIT_LINE equ $68
FIRST_SCENE_LOWER_SCX equ w_scene_split_scx + 1

; The split scroll's step: counts the frame, then runs its state.
  org $52A5
run_first_scene_split_step:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_scene_substep)
  rst $28
  dw wait_before_first_scene_sound, start_first_scene_sound
  dw scroll_first_scene_split, end_first_scene_split_step

wait_before_first_scene_sound:
  ld a, $55
  ld hl, w_scene_timer
  cp (hl)
  ret nz
  jp scene_next_substep

; The scene's ambient sound on, no song and the frame's effects cancelled,
; the sound restarted; the title's attract cycle keeps its own sound.
start_first_scene_sound:
  ld a, (w_attract_mode)
  and a
  jr nz, .next
  ld a, 1
  ld (w_ambient_sfx_on), a
  ld a, $5A
  ld (w_ambient_sfx_timer), a
  ld a, $5B
  ld (w_ambient_sfx_period), a
  ld a, $FF
  ld (w_level_music), a
  xor a
  ld (w_level_music + 1), a
  ld a, $FF
  ldh (h_sfx_request), a
  xor a
  ldh (h_sfx_request + 1), a
  call restart_level_song
.next:
  jp scene_next_substep

; One frame of the split: every third frame the upper band moves (the
; screen's handlers show h_scroll_x above the split line), on the others the
; lower band. The lower band's scroll is written in the horizontal blank of
; the split line; a call that comes after that line waits for the next frame.
scroll_first_scene_split:
  ld hl, w_scene_timer
  ld a, (hl)
  cp 3
  jr nz, .lower_band
  xor a
  ld (hl), a
  ld hl, h_scroll_x
  inc (hl)
  jr .wait_for_line
.lower_band:
  ld a, (FIRST_SCENE_LOWER_SCX)
  inc a
  ld (FIRST_SCENE_LOWER_SCX), a
.wait_for_line:
  ldh a, (rLY)
  cp FIRST_SCENE_SPLIT_LINE
  jr nz, .wait_for_line
.wait_for_hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .wait_for_hblank
  ld a, (FIRST_SCENE_LOWER_SCX)
  ldh (rSCX), a
  ldh a, (h_scroll_x)
  cp $60
  ret nz
  jp scene_next_substep

end_first_scene_split_step:
  xor a
  ld (w_scene_substep), a
  ld hl, w_game_substate
  inc (hl)
  ret

; The palette changes' step: counts the frame, then runs its state.
run_first_scene_palette_step:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_raster_fx_state)
  rst $28
  dw wait_before_first_palette_change, change_to_first_palettes
  dw wait_before_second_palette_change, change_to_second_palettes
  dw end_first_scene_palette_step

wait_before_first_palette_change:
  ld a, $3C
; The next state once w_scene_timer equals A.
advance_palette_step_at_frame_a:
  ld hl, w_scene_timer
  cp (hl)
  ret nz
  jp scene_next_raster_fx_state

; The colour model loads the scene's first BG palette set, the monochrome
; model darkens BGP.
change_to_first_palettes:
  ldh a, (h_kqv_flag)
  cp 1
  ld hl, bg_palettes_50c8
  jp z, load_first_scene_palette_set
  ld a, $E7
; BGP = A through the VBlank handler's list.
queue_first_scene_bgp:
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), high(rBGP)
  inc hl
  ld (hl), low(rBGP)
  inc hl
  ld (hl), a
  inc hl
  ld (hl), $80
  jp scene_next_raster_fx_state

wait_before_second_palette_change:
  ld a, $32
  jr advance_palette_step_at_frame_a

change_to_second_palettes:
  ldh a, (h_kqv_flag)
  cp 1
  ld hl, bg_palettes_5048
  jr z, load_first_scene_palette_set
  ld a, $D2
  jp queue_first_scene_bgp

end_first_scene_palette_step:
  xor a
  ld (w_raster_fx_state), a
  jp scene_next_substate

; The eight BG palettes of bank 12 at HL (the attract cycle's variant 64 bytes
; on) queued for the next VBlank and kept for the fades.
load_first_scene_palette_set:
  ld a, (w_attract_mode)
  and a
  jr z, .queue
  ld a, $40
  call add_a_to_hl
.queue:
  ld a, low(rBCPS)
  ld (w_palette_queue), a
  ld a, 8
  ld (w_palette_queue + 1), a
  ld a, $80
  ld (w_palette_queue + 2), a
  ld b, $40
  call w_bank12_copy_routine
  ld hl, w_palette_queue + 3
  ld de, w_bg_palettes
  ld b, $40
  call copy_short
  jp scene_next_raster_fx_state
