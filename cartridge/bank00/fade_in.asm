; The fade-in steps, one call per frame of the sub-state after a fade start. A
; call that the frame gate rejects returns at once. Colour model: step n of 16
; stores the target palettes (the snapshot of the fade start) masked with
; entry n of the fade-in masks; monochrome: three steps set BGP, OBP0 and OBP1
; from their targets through two values on the way, from white or from black.
; The call that completes a fade clears w_fade_step and w_fade_active and
; advances w_game_substate.

; The colour step for screens that upload the buffer themselves: a step every
; 8th frame, without model test; the end leaves the handler alone.
  org $1D5F
fade_in_colour_unhooked:
  ld a, (w_frame_counter)
  and $07
  ret nz
  ld a, (w_fade_hook_active)
  and a
  jr z, .done
  colour_fade_in_step
  xor a
  ld (w_fade_hook_active), a
.done:
  fade_done

; The slow fade-in: a step every 32nd frame (colour: 8th).
  org $1D8C
fade_in_slow:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_frame_counter)
  and $07
  ret nz
  jr fade_in_step
.monochrome:
  ld a, (w_frame_counter)
  and $1F
  ret nz
  jr fade_in_step

; The fast fade-in: a step every 2nd frame (colour: every call).
  org $1DA1
fade_in_fast:
  ldh a, (h_kqv_flag)
  and a
  jr nz, fade_in_step
  ld a, (w_frame_counter)
  and $01
  ret nz
  jr fade_in_step

; Nothing enters this loop.
  org $1DAE
wait_fade_hook_forever:
  di
  ld a, (w_fade_hook_active)
  jr wait_fade_hook_forever

; The standard fade-in: a step every 8th frame (colour: 2nd).
  org $1DB4
fade_in:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_frame_counter)
  and $01
  ret nz
  jr fade_in_step
.monochrome:
  ld a, (w_frame_counter)
  and $07
  ret nz

; Monochrome: the three registers for the step, done after step 2. The end
; test is for 3 exactly, so a count that starts past 2 runs on through the
; step-0 values until it wraps.
  org $1DC7
fade_in_step:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  call set_bgp_from_white
  call set_obp0_from_white
  call set_obp1_from_white
  count_monochrome_fade_in_step
; Colour: without a pending colour fade the fade ends at once; the 16th step
; removes the hook in the call that stores it, so the full target reaches
; palette memory with step 14.
.colour:
  ld a, (w_fade_hook_active)
  and a
  jr z, fade_in_colour_done.done
  colour_fade_in_step

; The handler's own bytes back with no VBlank in between; the VBlank handler's
; tick marks a full pass due at the next VBlank.
  org $1E02
fade_in_colour_done:
  restore_vblank_handler_bytes
  xor a
  ldh (rSVBK), a
  ldh a, (h_frame_tick)
  sub 2
  ldh (h_fade_end_tick), a
  ei
  xor a
  ld (w_fade_hook_active), a
.done:
  fade_done

  org $1E2C
load_fade_in_masks:
  load_fade_masks fade_in_masks

  org $1E47
mask_bg_palettes_in:
  mask_palette_set_in w_bg_palettes, w_kqv_fade_buffer

  org $1E6A
mask_obj_palettes_in:
  mask_palette_set_in w_obj_palettes, FADE_OBJ_BUFFER

; From white, each field f of the target: step 0 gives 1 for 3 and 0 below,
; step 1 f - 1 for f >= 2 and 0 below, step 2 the target itself.
  org $1E8D
set_bgp_from_white:
  start_shades_from_target rBGP, w_fade_bgp, bgp_from_white_step_1, bgp_from_white_step_2
.step_0:
  ld a, c
.field:
  ld d, a
  and 3
  cp 3
  jr z, .one
  xor a
  jr .put
.one:
  ld a, 1
.put:
  put_shade_field
bgp_from_white_step_1:
  ld a, c
.field:
  ld d, a
  and 3
  cp 2
  jr c, .zero
  dec a
  jr .put
.zero:
  xor a
.put:
  put_shade_field
bgp_from_white_step_2:
  ld a, c
  ld (hl), a
  ret

  org $1ED3
set_obp0_from_white:
  start_shades_from_target rOBP0, w_fade_obp0, bgp_from_white_step_1, bgp_from_white_step_2
  jr set_bgp_from_white.step_0

  org $1EE7
set_obp1_from_white:
  start_shades_from_target rOBP1, w_fade_obp1, bgp_from_white_step_1, bgp_from_white_step_2
  jr set_bgp_from_white.step_0

; Monochrome: from black (colour model: the standard fade-in).
  org $1EFB
fade_in_from_black:
  ldh a, (h_kqv_flag)
  and a
  jp nz, fade_in
  ld a, (w_frame_counter)
  and $07
  ret nz
  call set_bgp_from_black
  call set_obp0_from_black
  call set_obp1_from_black
  count_monochrome_fade_in_step

; From black, each field f of the target: step 0 gives 2 for 0 and 3 above,
; step 1 f + 1 for f < 2 and 3 above, step 2 the target itself.
  org $1F26
set_bgp_from_black:
  start_shades_from_target rBGP, w_fade_bgp, bgp_from_black_step_1, bgp_from_black_step_2
.step_0:
  ld a, c
.field:
  ld d, a
  and 3
  jr nz, .three
  ld a, 2
  jr .put
.three:
  ld a, 3
.put:
  put_shade_field
bgp_from_black_step_1:
  ld a, c
.field:
  ld d, a
  and 3
  cp 2
  jr nc, .three
  inc a
  jr .put
.three:
  ld a, 3
.put:
  put_shade_field
bgp_from_black_step_2:
  ld a, c
  ld (hl), a
  ret

  org $1F6C
set_obp0_from_black:
  start_shades_from_target rOBP0, w_fade_obp0, bgp_from_black_step_1, bgp_from_black_step_2
  jr set_bgp_from_black.step_0

  org $1F80
set_obp1_from_black:
  start_shades_from_target rOBP1, w_fade_obp1, bgp_from_black_step_1, bgp_from_black_step_2
  jr set_bgp_from_black.step_0

; The fade-in masks, step 0 to 15: entry n keeps the bits m of every 5-bit
; colour field, m = 1-7, then 0x18-0x1F, and 0x1F again.
  org $2D01
fade_in_masks:
  db $04, $21, $08, $42, $0C, $63, $10, $84, $14, $A5, $18, $C6, $1C, $E7, $63, $18
  db $67, $39, $6B, $5A, $6F, $7B, $73, $9C, $77, $BD, $7B, $DE, $7F, $FF, $7F, $FF
