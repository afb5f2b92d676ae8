; The level-selection map's figures of progress mode 2, each animated and
; drawn only while the view shows its place: records 1 and 2 at the map's
; bottom, then seven blinking figures.

RECORD_1_FRAME equ w_scene_sprites + 1 * 8 + 4
RECORD_1_FIRST_FRAME equ $0F
RECORD_1_FRAME_END equ $13
RECORD_3_BLINK equ w_scene_sprites + 3 * 8 + 7
RECORD_4_BLINK equ w_scene_sprites + 4 * 8 + 7
RECORD_5_BLINK equ w_scene_sprites + 5 * 8 + 7
RECORD_6_BLINK equ w_scene_sprites + 6 * 8 + 7
SCENE2_RECORD_0_BLINK equ w_scene_sprites2 + 7
SCENE2_RECORD_1_BLINK equ w_scene_sprites2 + 8 + 7

; A view above the map line LINE (high byte 0, low byte below LINE), else return.
figure_above macro line
  ldh a, (h_scroll_y_high)
  and a
  ret nz
  ldh a, (h_scroll_y)
  cp line
  ret nc
  endm

; A view in the map's lower page, else return.
figure_in_lower_page macro
  ldh a, (h_scroll_y_high)
  and a
  ret z
  endm

  org $671E
animate_map_figures:
  call animate_map_records_1_and_2
  call blink_map_figures
  ret

; From view 150 on: record 1 steps through its frames 0F-12 every 8 frames
; of the frame counter, record 2 through its cycle.
animate_map_records_1_and_2:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  ret nz
  ldh a, (h_scroll_y_high)
  and a
  ret z
  ldh a, (h_scroll_y)
  cp $50
  ret c
  ld a, (w_frame_counter)
  and 7
  jr nz, .draw
  ld hl, RECORD_1_FRAME
  inc (hl)
  ld a, (hl)
  cp RECORD_1_FRAME_END
  jr c, .draw
  ld (hl), RECORD_1_FIRST_FRAME
.draw:
  call draw_scene_record_1
  call step_record_2_cycle
  call draw_scene_record_2
  ret

blink_map_figures:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  ret nz
  call blink_record_3
  call blink_record_4
  call blink_record_5
  call blink_record_6
  call blink_record_7
  call blink_scene2_record_0
  call blink_scene2_record_1
  ret

blink_record_3:
  figure_above $98
  blink_figure RECORD_3_BLINK, draw_scene_record_3

blink_record_4:
  figure_above $50
  blink_figure RECORD_4_BLINK, draw_scene_record_4

blink_record_5:
  figure_above $C8
  blink_figure RECORD_5_BLINK, draw_scene_record_5

; From view 88 on.
blink_record_6:
  ldh a, (h_scroll_y_high)
  and a
  jr nz, .count
  ldh a, (h_scroll_y)
  cp $88
  ret c
.count:
  blink_figure RECORD_6_BLINK, draw_scene_record_6

; Record 7's blink follows, at 67F1 (map_record_blink.asm).

  org $6813
blink_scene2_record_0:
  figure_in_lower_page
  blink_figure SCENE2_RECORD_0_BLINK, draw_scene2_record_0

blink_scene2_record_1:
  figure_in_lower_page
  blink_figure SCENE2_RECORD_1_BLINK, draw_scene2_record_1
