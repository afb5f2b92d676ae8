; The colour model's fade upload hook and the fade starts. The hook patches the
; RAM VBlank handler after its four pushes into a jump to an upload routine in
; WRAM bank 3 at D600, which brings the fade buffer into palette memory on
; every VBlank and ends the interrupt itself; the fade steps write the saved
; handler bytes back when the fade ends.

; Installing the hook while it is in place saves the patch itself, so the
; later restore writes the patch again.
  org $1C80
install_fade_upload_hook:
  install_upload_hook fade_upload_routine, FADE_UPLOAD_ROUTINE_SIZE, fade_upload_patch

; Copied to C804-C80A, never run here.
  org $1CAB
fade_upload_patch:
  ld a, 3
  ldh (rSVBK), a
  jp w_pal_upload_routine

; Copied to D600 in WRAM bank 3 and run there; its jump to the exit lies at
; D618 once copied.
  org $1CB2
fade_upload_routine:
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  upload_fade_buffer_and_oam
FADE_UPLOAD_ROUTINE_SIZE equ @ - fade_upload_routine

; The end of the hooked VBlank handler: WRAM bank 1 whatever the interrupted
; code had mapped, the handler's registers back.
  org $1CCD
fade_upload_exit:
  xor a
  ldh (rSVBK), a
  pop hl
  pop de
  pop bc
  pop af
  reti

; A second installer with an upload routine that leaves SCX alone; nothing
; calls it.
  org $1CD5
install_short_fade_upload_hook:
  install_upload_hook short_fade_upload_routine, SHORT_FADE_UPLOAD_ROUTINE_SIZE, short_fade_upload_patch

  org $1D00
short_fade_upload_patch:
  ld a, 3
  ldh (rSVBK), a
  jp w_pal_upload_routine

  org $1D07
short_fade_upload_routine:
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  upload_fade_buffer_and_oam
SHORT_FADE_UPLOAD_ROUTINE_SIZE equ @ - short_fade_upload_routine

; Starts a fade-in. Colour model: the palettes just loaded become the target,
; palette memory and the buffer black, the hook installed (the LCD is off, so
; no VBlank uploads the cleared buffer before the snapshot). Both models mark
; the fade as running; w_fade_step is left as it is.
  org $1D1E
start_fade_in:
  ldh a, (h_kqv_flag)
  and a
  jr z, .mark
  call clear_fade_buffer
  call install_fade_upload_hook
  start_fade_in_rest

; The same without the hook, for screens whose own VBlank handler uploads the
; buffer.
  org $1D40
start_fade_in_unhooked:
  ldh a, (h_kqv_flag)
  and a
  jr z, .mark
  call clear_fade_buffer
  start_fade_in_rest
