; The fade-out steps, one call per frame of a screen change's sub-state. A call
; that the frame gate rejects returns at once; a step on the colour model masks
; the palettes in use into the fade buffer that the upload hook brings into
; palette memory, one on the monochrome model moves every shade of BGP, OBP0
; and OBP1 one step. The call that completes a fade clears w_fade_step and
; w_fade_active and advances w_game_substate.

FADE_MASK_HIGH equ w_kqv_fade_buffer + $8D    ; the current step's mask, high byte
FADE_MASK_LOW equ w_kqv_fade_buffer + $8E     ; and low byte
FADE_OBJ_BUFFER equ w_kqv_fade_buffer + $40   ; the OBJ half of the buffer

; One colour step without gate, hook or model test, for a screen whose own
; VBlank handler uploads the buffer; eight calls complete the fade.
  org $1AD4
fade_out_colour_step_unhooked:
  call load_fade_out_masks
  call mask_bg_palettes_out
  call mask_obj_palettes_out
  ld hl, w_fade_step
  inc (hl)
  ld a, (hl)
  cp 8
  ret c
  fade_done

; The slow fade-out: a step every 32nd frame (colour: 16th).
  org $1AF1
fade_out_slow:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_frame_counter)
  and $0F
  ret nz
  jr fade_out_step
.monochrome:
  ld a, (w_frame_counter)
  and $1F
  ret nz
  jr fade_out_step

; The fast fade-out: a step every 2nd frame (colour: every call).
  org $1B06
fade_out_fast:
  ldh a, (h_kqv_flag)
  and a
  jr nz, fade_out_step
  ld a, (w_frame_counter)
  and $01
  ret nz
  jr fade_out_step

; The standard fade-out: a step every 8th frame (colour: 4th).
  org $1B13
fade_out:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_frame_counter)
  and $03
  ret nz
  jr fade_out_step
.monochrome:
  ld a, (w_frame_counter)
  and $07
  ret nz

; Monochrome: every shade one step lighter; done when all three registers
; are 0, which takes as many steps as the darkest shade found.
  org $1B26
fade_out_step:
  ldh a, (h_kqv_flag)
  and a
  jr nz, fade_out_colour_step
  call lower_bgp_shades
  call lower_obp0_shades
  call lower_obp1_shades
  ldh a, (rBGP)
  ld b, a
  ldh a, (rOBP0)
  or b
  ld b, a
  ldh a, (rOBP1)
  or b
  ret nz
  fade_done

; Colour: the first step hooks the upload into the VBlank handler; step n
; stores the palettes masked with entry n; the eighth removes the hook.
  org $1B4B
fade_out_colour_step:
  ld a, (w_fade_step)
  and a
  call z, install_fade_upload_hook
  call load_fade_out_masks
  call mask_bg_palettes_out
  call mask_obj_palettes_out
  ld a, (w_fade_step)
  inc a
  ld (w_fade_step), a
  cp 8
  ret c

; The handler's own bytes back, with no VBlank in between.
  org $1B65
fade_out_colour_done:
  restore_vblank_handler_bytes
  ld a, 0                     ; for SVBK and the fade's end
  ldh (rSVBK), a
  ei
  ld (w_fade_step), a
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; The mask pair of step w_fade_step, high byte first in the table.
  org $1B85
load_fade_out_masks:
  load_fade_masks fade_out_masks

; The 32 BG colour words of w_bg_palettes, masked, to D000-D03F of bank 3.
  org $1BA0
mask_bg_palettes_out:
  mask_palette_set_out w_bg_palettes, w_kqv_fade_buffer

; The same for the OBJ colour words to D040-D07F.
  org $1BCC
mask_obj_palettes_out:
  mask_palette_set_out w_obj_palettes, FADE_OBJ_BUFFER

; Every shade of BGP, OBP0 or OBP1 one step lighter (field 0 stays 0).
  org $1BF8
lower_bgp_shades:
  ld b, 4
  ld hl, rBGP
  ld a, (hl)
.field:
  ld d, a
  and 3
  jr z, .lightest
  dec a
.lightest:
  put_shade_field

  org $1C10
lower_obp0_shades:
  ld b, 4
  ld hl, rOBP0
  ld a, (hl)
  jr lower_bgp_shades.field

  org $1C18
lower_obp1_shades:
  ld b, 4
  ld hl, rOBP1
  ld a, (hl)
  jr lower_bgp_shades.field

; Towards the darkest shade on the monochrome model, done when all three
; registers are FF; to black like fade_out on the colour model.
  org $1C20
fade_out_to_dark:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (w_frame_counter)
  and $07
  ret nz
  call raise_bgp_shades
  call raise_obp0_shades
  call raise_obp1_shades
  ldh a, (rBGP)
  ld b, a
  ldh a, (rOBP0)
  and b
  ld b, a
  ldh a, (rOBP1)
  and b
  cp $FF
  ret nz
  fade_done
.colour:
  ld a, (w_frame_counter)
  and $03
  ret nz
  jp fade_out_colour_step

; Every shade of BGP, OBP0 or OBP1 one step darker (field 3 stays 3); the
; level's pause raises BGP alone.
  org $1C56
raise_bgp_shades:
  ld b, 4
  ld hl, rBGP
  ld a, (hl)
.field:
  ld d, a
  and 3
  cp 3
  jr z, .darkest
  inc a
.darkest:
  put_shade_field

  org $1C70
raise_obp0_shades:
  ld b, 4
  ld hl, rOBP0
  ld a, (hl)
  jr raise_bgp_shades.field

  org $1C78
raise_obp1_shades:
  ld b, 4
  ld hl, rOBP1
  ld a, (hl)
  jr raise_bgp_shades.field

; The fade-out masks, step 0 to 7: each keeps the same bits of all three 5-bit
; colour fields (all, 0x0F twice, 0x07 twice, 0x03, 0x01, none).
  org $2D21
fade_out_masks:
  db $7F, $FF, $3D, $EF, $3D, $EF, $1C, $E7, $1C, $E7, $0C, $63, $04, $21, $00, $00
