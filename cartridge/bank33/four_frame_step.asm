; The four-frame animation step of the bank's object types.
  org $449E
four_frame_step:
  four_frame_step_body
