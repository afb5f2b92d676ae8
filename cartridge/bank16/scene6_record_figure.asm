; The record figure of the totals screen: after scene 6, and only when a new
; record was stored, actor 3 stands beside the totals and loops its
; animation. Bit 0 of w_record_actor_set tells the first call from the later
; ones; every scene screen load clears it.

RECORD_FIGURE_Y equ $93     ; below the top of the view
RECORD_FIGURE_X equ $11
RECORD_FIGURE_OBP1 equ 4    ; attribute bit: object palette 1

  org $42E7
record_figure_hook:
  ld a, (w_scene_select)
  cp 6
  ret nz
  ld a, (w_record_new)
  and a
  ret z
  ld a, (w_record_actor_set)
  and 1
  rst $28
  dw record_figure_set_up, record_figure_animate

; The first call: the looping state from its last pair, in palette 1 (and
; colour palette 0 on the colour model).
record_figure_set_up:
  ld b, 1
  ld c, 8
  call set_scene_actor3_closing
  call place_record_figure
  ld hl, w_scene_actor_3 + SCENE_REC_ATTR
  set RECORD_FIGURE_OBP1, (hl)
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .counted
  ld a, (hl)
  and $F8
  ld (hl), a
.counted:
  ld hl, w_record_actor_set
  inc (hl)
  jp place_record_figure

; Every later call: placed, animated and drawn, the rest of the shadow OAM
; blanked.
record_figure_animate:
  call place_record_figure
  call scene_actor3_closing
  jp end_sprite_frame

; The figure follows the view's Y at a fixed X.
place_record_figure:
  ld hl, w_scene_actor_3
  ldh a, (h_scroll_y)
  add a, RECORD_FIGURE_Y
  ld (hl), a
  inc hl
  ld a, RECORD_FIGURE_X
  ld (hl), a
  ld hl, w_scene_actor_3 + SCENE_REC_ATTR
  set RECORD_FIGURE_OBP1, (hl)
  ret
